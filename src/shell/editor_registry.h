#pragma once

#include <functional>
#include <map>
#include <vector>

#include <QPointer>

#include "editors/editor_context.h"
#include "editors/editor_id.h"

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace tarvo::shell {

// Makes an editor window (without a parent; it becomes a child window of the main window).
using EditorFactory = std::function<QWidget*(const EditorContext&)>;

// The editors that exist, and their open windows: one instance of each, as a child window in
// the main window's MDI area. An editor without a factory cannot be opened.
class EditorRegistry {
public:
    EditorRegistry(QMdiArea& area, const EditorContext& context) : area_(area), context_(context) {}

    void add(EditorId id, EditorFactory factory);
    bool has(EditorId id) const;

    // Shows the open instance, or creates one. Nothing (nullptr) without a factory.
    QWidget* open(EditorId id);
    // Closes the open instance; false when it refused (it is busy with the radio).
    bool close(EditorId id);
    // The open editor windows.
    std::vector<QWidget*> openWindows() const;
    // The open instance, or nullptr.
    QWidget* current(EditorId id) const;

    // Told of every editor window made, before it shows (the safety net guards its exchange).
    std::function<void(QWidget* editor, EditorId id)> created;

private:
    QMdiSubWindow* openWindow(EditorId id) const;

    QMdiArea& area_;
    const EditorContext& context_;
    std::map<EditorId, EditorFactory> factories_;
    std::map<EditorId, QPointer<QMdiSubWindow>> windows_;
};

}  // namespace tarvo::shell
