// An undo and a redo with all seven editors open in the main window: the image given back and
// every shown editor showing it again, on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <string>

#include "core/address_map.h"
#include "core/freq_codec.h"
#include "editors/channels/channel_record.h"
#include "editors/editor_catalogue.h"
#include "shell/main_window.h"
#include "virtual_link.h"

namespace {

using namespace tarvo;

// The main window after start-up with every editor open (the FM editor first: opening it
// closes the channel editor).
struct AllEditors : test::VirtualLink {
    QTemporaryDir linkFolder;
    shell::MainWindow window{state, services, link::PortSlots(linkFolder.path(), [] {
                                 return std::vector<link::SystemPort>{};
                             })};

    AllEditors() {
        window.setScreenSizeSource([] { return QSize(1280, 1024); });
        for (const editors::CatalogueEntry& e : editors::editorCatalogue())
            window.registerEditor(e.id, e.make);
        window.MDIForm_Load();
        window.fm_chann_edit_Click();
        window.chann_edit_Click();
        window.Sig_dtmf_Click();
        window.Sig_2tone_Click();
        window.Sig_5tone_Click();
        window.frm_adj_Click();
        window.sys_edit_Click();
        QCoreApplication::processEvents();
        // One step that changed every channel, as a read of a fully programmed radio does.
        for (int c = 0; c < map::kChannelCount; ++c) {
            const std::string mhz = std::to_string(400 + c % 80) + ".5";
            channels::setNewChannelDefaults(state.image, c);
            Freq_Encode(state.image, mhz, channels::channelBlock(c), channels::field::kRxFreq);
            Freq_Encode(state.image, mhz, channels::channelBlock(c), channels::field::kTxFreq);
            channels::encodeName(state.image, c, "N" + std::to_string(c));
        }
        state.image.set(768, 0, 0x01);  // and an FM preset
        state.noteEdit({"读取", "read"});
        QCoreApplication::processEvents();
    }
};

// Undo and redo in turn; with the argument 1, the event loop also paints what changed.
void BM_UndoRedoAllEditorsOpen(benchmark::State& s) {
    const bool paint = s.range(0) == 1;
    AllEditors e;
    for (const editors::CatalogueEntry& entry : editors::editorCatalogue()) {
        const QWidget* editor = e.window.editor(entry.id);
        if (editor == nullptr || !editor->isVisible()) s.SkipWithError("an editor is not open");
    }
    const StepName pending{"编辑", "edit"};
    bool undo = true;
    for (auto _ : s) {
        if (!(undo ? e.state.undo(pending) : e.state.redo(pending))) s.SkipWithError("no step");
        undo = !undo;
        if (paint) QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_UndoRedoAllEditorsOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
