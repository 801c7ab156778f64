/*
 * Builds the application icon from PNG images compiled into the program in six sizes and sets it,
 * with the desktop entry name, as the application's identity.
 */
#include "shell/app_icon.h"

#include <QGuiApplication>

// The icon's images are compiled into the program (shell_icons.qrc).
static void initIconResources() {
    // Kept outside the namespace because Q_INIT_RESOURCE cannot be used inside one.
    Q_INIT_RESOURCE(shell_icons);
}

namespace tarvo::shell {

QIcon applicationIcon() {
    initIconResources();
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/tarvo-cps-%1.png").arg(size), QSize(size, size));
    return icon;
}

void setApplicationIdentity() {
    QGuiApplication::setWindowIcon(applicationIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("tarvo-cps"));
}

}  // namespace tarvo::shell
