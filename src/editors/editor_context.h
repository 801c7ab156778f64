#pragma once

class QWidget;

namespace tarvo {
class AppState;
namespace link {
struct LinkServices;
}
namespace files::ui {
class FileDialogs;
}

// What every editor window is given by the main window: the application state, the link
// services for its own exchanges, the application's file dialogs and the main window itself
// (for sizes and as the parent of message boxes).
struct EditorContext {
    AppState& state;
    link::LinkServices& link;
    files::ui::FileDialogs& fileDialogs;
    QWidget* mainWindow;
};

}  // namespace tarvo
