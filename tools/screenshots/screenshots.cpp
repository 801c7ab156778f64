// tarvo-screenshots: the pictures of the README, taken of the application as a user sees it.
// It runs the main window as tarvo-cps does (real serial ports and timers; the virtual radio on
// COM8 answers), then opens each editor from its menu entry, reads the radio in it, and saves
// a picture of the whole screen for each:
//   tarvo-screenshots zh|en OUTPUT_FOLDER
// Run it on a display with a window manager (scripts/screenshots.sh does all of it).
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <string>

#include "core/app_state.h"
#include "core/prompt.h"
#include "editors/editor_catalogue.h"
#include "link/port_slots.h"
#include "link/qt_serial_port.h"
#include "link/qt_timer.h"
#include "shell/app_icon.h"
#include "shell/main_window.h"
#include "shell/safety_tools.h"
#include "ui/exchanging.h"

namespace {

using namespace tarvo;

// Lets the event loop run for `ms` milliseconds of real time.
void wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until `done` holds or `ms` passed.
template <class Done>
bool waitFor(Done done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        wait(50);
    return done();
}

struct Shot {
    const char* entry;  // the menu entry that opens the editor
    EditorId id;
    const char* file;   // docs/<file>-<language>.png
    const char* read;   // the button that reads the radio in it
};

const Shot kShots[] = {
    {"chann_edit", EditorId::Channels, "channel-editor", "Command_read"},
    {"sys_edit", EditorId::Options, "options-editor", "Command_read"},
    {"fm_chann_edit", EditorId::Fm, "fm-editor", "Command_read"},
    {"Sig_dtmf", EditorId::Dtmf, "dtmf-editor", "Command_read"},
    {"Sig_2tone", EditorId::TwoTone, "two-tone-editor", "Command_read"},
    {"Sig_5tone", EditorId::FiveTone, "five-tone-editor", "Command_read"},
    {"frm_adj", EditorId::Adjust, "adjust-editor", "Command_read"},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::string(argv[1]) != "zh" && std::string(argv[1]) != "en")) {
        std::fprintf(stderr, "usage: tarvo-screenshots zh|en OUTPUT_FOLDER\n");
        return 2;
    }
    const bool english = std::string(argv[1]) == "en";
    const QDir out(QString::fromLocal8Bit(argv[2]));
    link::prepareRuntimeFolder();
    QApplication app(argc, argv);
    shell::setApplicationIdentity();

    // The messages (a completed read says so) are kept, not shown: the pictures show the windows.
    RecordingPrompt prompt;
    AppState state(prompt);
    const link::PortSlots portSlots;
    link::QtPortFactory ports(portSlots);
    link::QtTimerFactory timers;
    link::LinkServices services{ports, timers};
    shell::MainWindow window(state, services, portSlots);
    for (const editors::CatalogueEntry& editor : editors::editorCatalogue())
        window.registerEditor(editor.id, editor.make);

    const auto save = [&](const QString& name) {
        wait(400);
        const QString file = out.filePath(name + (english ? "-en.png" : "-zh.png"));
        const bool saved = QGuiApplication::primaryScreen()->grabWindow(0).save(file);
        std::printf("%s %s\n", saved ? "saved" : "FAILED", file.toLocal8Bit().constData());
        return saved;
    };
    const auto trigger = [&](const char* entry) {
        window.findChild<QAction*>(QString::fromLatin1(entry))->trigger();
    };

    window.showMaximized();
    if (!waitFor([&] { return !state.status.model.empty(); }, 30'000)) {
        std::fprintf(stderr, "no radio answered on the port the application chose\n");
        return 1;
    }
    if (english) trigger("Language_eng");
    bool ok = save(QStringLiteral("main-window"));
    for (const Shot& shot : kShots) {
        trigger(shot.entry);
        QWidget* editor = window.editor(shot.id);
        if (editor == nullptr) return 1;
        wait(300);
        editor->findChild<QAbstractButton*>(QString::fromLatin1(shot.read))->click();
        const auto* exchanging = dynamic_cast<const ui::Exchanging*>(editor);
        wait(300);
        waitFor([&] { return exchanging == nullptr || !exchanging->exchanging(); }, 60'000);
        ok = save(QString::fromLatin1(shot.file)) && ok;
        if (auto* frame = qobject_cast<QMdiSubWindow*>(editor->parentWidget())) frame->close();
        wait(200);
    }
    // The comparison with the radio, after two edits of the open data (a receive frequency
    // and a setting).
    state.image.set(1, 1, 0x25);
    state.image.set(224, 3, static_cast<std::uint8_t>(state.image.get(224, 3) ^ 0x01));
    window.tools().Tools_compare_radio_Click();
    if (waitFor([&] { return window.tools().comparison() != nullptr; }, 60'000)) {
        ok = save(QStringLiteral("compare-window")) && ok;
    } else {
        ok = false;
    }
    return ok ? 0 : 1;
}
