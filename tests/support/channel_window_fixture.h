#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSize>
#include "virtual_link.h"

#include "core/app_state.h"
#include "editors/channels/channel_window.h"
#include "files/ui/file_dialog.h"
#include "link/exchange_engine.h"
#include "link/virtual_clock.h"
#include "link/virtual_line.h"

namespace tarvo::channels::test {

// The channel editor as the application opens it: in the MDI area of a main window, with a
// recording prompt and the link in virtual time. The window tests and the benchmark use it.
struct ChannelEditorHost : tarvo::test::VirtualLink {
    QMainWindow main;
    files::ui::FileDialogs dialogs{state, &main};
    QMdiArea* area = new QMdiArea;
    ChannelEditorWindow* window = nullptr;
    QMdiSubWindow* frame = nullptr;

    // Opens the editor over `image` in a main window of `size`.
    void open(const RadioImage& image, QSize size) {
        state.image = image;
        main.resize(size);
        main.setCentralWidget(area);
        window = new ChannelEditorWindow(EditorContext{state, services, dialogs, &main});
        frame = area->addSubWindow(window);
        main.show();
        frame->show();
    }
};

}  // namespace tarvo::channels::test
