// tarvo-cps: the desktop programming application. It takes no command-line options.
#include <QApplication>
#include <QTimer>

#include "core/app_state.h"
#include "editors/editor_catalogue.h"
#include "link/exchange_engine.h"
#include "link/port_slots.h"
#include "link/qt_serial_port.h"
#include "link/qt_timer.h"
#include "shell/app_icon.h"
#include "shell/main_window.h"
#include "shell/qt_prompt_service.h"
#include "shell/settings_store.h"

int main(int argc, char** argv) {
    tarvo::link::prepareRuntimeFolder();
    QApplication app(argc, argv);
    tarvo::shell::setApplicationIdentity();

    tarvo::shell::QtPromptService prompt;
    tarvo::AppState state(prompt);
    // What the user chose in earlier runs: the port, the safety net, the last folder.
    const tarvo::shell::SettingsStore store;
    state.settings = store.load();
    const tarvo::link::PortSlots portSlots;
    tarvo::link::QtPortFactory ports(portSlots);
    tarvo::link::QtTimerFactory timers;
    tarvo::link::LinkServices services{ports, timers};

    tarvo::shell::MainWindow window(state, services, portSlots);
    prompt.setParentWidget(&window);
    window.setSettingsStore(&store);
    for (const tarvo::editors::CatalogueEntry& editor : tarvo::editors::editorCatalogue()) {
        window.registerEditor(editor.id, editor.make);
    }

    // For the start-up benchmark (bench/startup_bench.sh): end as soon as start-up is done.
    if (qEnvironmentVariableIsSet("TARVO_CPS_QUIT_AFTER_STARTUP")) {
        QObject::connect(&window, &tarvo::shell::MainWindow::loaded, &app,
                         [&app] { QTimer::singleShot(0, &app, &QApplication::quit); });
    }

    // The start-up sequence runs when the window is first shown.
    window.showMaximized();
    return app.exec();
}
