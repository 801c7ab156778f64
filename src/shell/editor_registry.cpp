#include "shell/editor_registry.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace tarvo::shell {

void EditorRegistry::add(EditorId id, EditorFactory factory) {
    factories_[id] = std::move(factory);
}

bool EditorRegistry::has(EditorId id) const {
    const auto it = factories_.find(id);
    return it != factories_.end() && it->second;
}

QMdiSubWindow* EditorRegistry::openWindow(EditorId id) const {
    const auto it = windows_.find(id);
    if (it == windows_.end() || it->second.isNull()) return nullptr;
    // A closed window may still wait for its deletion.
    return it->second->isHidden() ? nullptr : it->second.data();
}

QWidget* EditorRegistry::current(EditorId id) const {
    QMdiSubWindow* window = openWindow(id);
    return window != nullptr ? window->widget() : nullptr;
}

QWidget* EditorRegistry::open(EditorId id) {
    if (QMdiSubWindow* window = openWindow(id)) {
        area_.setActiveSubWindow(window);
        window->showNormal();
        return window->widget();
    }
    if (!has(id)) return nullptr;
    QWidget* editor = factories_.at(id)(context_);
    if (editor == nullptr) return nullptr;
    if (created) created(editor, id);
    // An editor that closes itself takes its frame with it.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* window = area_.addSubWindow(editor);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(editor, &QObject::destroyed, window, &QWidget::close);
    windows_[id] = window;
    window->show();
    area_.setActiveSubWindow(window);
    // An editor opens with its title bar at its own size, also after another editor was
    // maximised (the area would otherwise show every window it activates maximised).
    window->showNormal();
    return editor;
}

bool EditorRegistry::close(EditorId id) {
    QMdiSubWindow* window = openWindow(id);
    return window == nullptr || window->close();
}

}  // namespace tarvo::shell

namespace tarvo::shell {

std::vector<QWidget*> EditorRegistry::openWindows() const {
    std::vector<QWidget*> open;
    for (const auto& [id, window] : windows_) {
        if (QWidget* editor = current(id)) open.push_back(editor);
    }
    return open;
}

}  // namespace tarvo::shell
