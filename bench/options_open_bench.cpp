// The options editor: opening its window by hand (as the menu does: made, placed in the MDI
// area, shown and painted) and showing the image again on activation, on the offscreen
// platform. Start-up itself, which opens the window as its last step, is measured by
// startup_bench.sh.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiSubWindow>

#include "editor_host.h"
#include "editors/factory_image.h"
#include "editors/options/options_window.h"

namespace {

using namespace tarvo;

struct Host : test::EditorHost<options::OptionsWindow> {
    Host() {
        applyStartupState(state);
        main.resize(1280, 1000);
        main.setCentralWidget(area);
        main.show();
        QCoreApplication::processEvents();
    }
};

void BM_OpenOptionsWindow(benchmark::State& s) {
    Host host;
    for (auto _ : s) {
        auto* window = new options::OptionsWindow(host.context());
        QMdiSubWindow* frame = host.area->addSubWindow(window);
        frame->show();
        QCoreApplication::processEvents();
        s.PauseTiming();
        delete frame;
        QCoreApplication::processEvents();
        s.ResumeTiming();
    }
}
BENCHMARK(BM_OpenOptionsWindow)->Unit(benchmark::kMillisecond);

void BM_ConstructOnly(benchmark::State& s) {
    Host host;
    for (auto _ : s) {
        auto* window = new options::OptionsWindow(host.context());
        s.PauseTiming();
        delete window;
        s.ResumeTiming();
    }
}
BENCHMARK(BM_ConstructOnly)->Unit(benchmark::kMillisecond);

// Another window changed the options region; the editor is activated and decodes it.
void BM_ActivationRefresh(benchmark::State& s) {
    Host host;
    host.open(factoryImage(), {1280, 1000});
    QCoreApplication::processEvents();
    QEvent activate(QEvent::WindowActivate);
    int n = 0;
    for (auto _ : s) {
        host.state.image.set(224, 2, static_cast<std::uint8_t>(n++ % 10));
        QCoreApplication::sendEvent(host.window, &activate);
    }
}
BENCHMARK(BM_ActivationRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
