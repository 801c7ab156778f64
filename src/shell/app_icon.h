#pragma once

#include <QIcon>

namespace tarvo::shell {

// The application's icon (a radio), in the sizes a desktop asks for: the main window, the
// editors and the dialogs show it, and so does the desktop's task bar.
QIcon applicationIcon();

// The application's identity on the desktop: its icon and the name of its desktop entry
// (tarvo-cps.desktop), so that the desktop shows the application's icon for its windows.
void setApplicationIdentity();

}  // namespace tarvo::shell
