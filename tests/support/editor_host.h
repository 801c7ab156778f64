#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSize>

#include "core/app_state.h"
#include "editors/editor_context.h"
#include "files/ui/file_dialog.h"
#include "virtual_link.h"

namespace tarvo::test {

// An editor window as the application opens it: in the MDI area of a main window, with a
// recording prompt and the link in virtual time. Window tests and benchmarks use it.
template <class Window>
struct EditorHost : VirtualLink {
    QMainWindow main;
    files::ui::FileDialogs dialogs{state, &main};
    QMdiArea* area = new QMdiArea;
    Window* window = nullptr;
    QMdiSubWindow* frame = nullptr;

    EditorContext context() { return EditorContext{state, services, dialogs, &main}; }

    // Opens the editor over `image` in a main window of `size`.
    void open(const RadioImage& image, QSize size) {
        state.image = image;
        main.resize(size);
        main.setCentralWidget(area);
        window = new Window(context());
        frame = area->addSubWindow(window);
        main.show();
        frame->show();
    }
};

}  // namespace tarvo::test
