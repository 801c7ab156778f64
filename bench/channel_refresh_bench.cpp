// The channel editor's grid: refreshing all 200 rows from the image (decoding and writing the
// cells of the grid) and committing one cell, on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <cstdint>
#include <string>

#include "channel_window_fixture.h"
#include "core/freq_codec.h"
#include "editors/channels/channel_record.h"

namespace {

using namespace tarvo;

// All 200 channels programmed, every row different from the other image's.
RadioImage fullImage(int variant) {
    RadioImage image;
    for (int c = 0; c < channels::kRows; ++c) {
        const std::string mhz = std::to_string(400 + c % 80) + "." + std::to_string(variant * 5);
        channels::setNewChannelDefaults(image, c);
        Freq_Encode(image, mhz, channels::channelBlock(c), channels::field::kRxFreq);
        Freq_Encode(image, mhz, channels::channelBlock(c), channels::field::kTxFreq);
        channels::encodeRxTone(image, c, static_cast<std::uint16_t>(670 + variant * 10 + c));
        channels::encodeSetting(image, c, channels::kColPower, variant);
        channels::encodeName(image, c,
                             std::string(variant == 0 ? "CH" : "N").append(std::to_string(c)));
    }
    return image;
}

// The editor window over one of two full images.
struct Editor : channels::test::ChannelEditorHost {
    RadioImage images[2] = {fullImage(0), fullImage(1)};

    Editor() {
        open(images[1], {1280, 1000});
        QCoreApplication::processEvents();
    }
};

// Another window changed every channel; the editor is activated and shows them (and, with
// `paint`, the event loop paints the grid).
void activationRefresh(benchmark::State& s, bool paint) {
    Editor e;
    QEvent activate(QEvent::WindowActivate);
    int n = 0;
    for (auto _ : s) {
        s.PauseTiming();
        e.state.image = e.images[n++ % 2];
        s.ResumeTiming();
        QCoreApplication::sendEvent(e.window, &activate);
        if (paint) QCoreApplication::processEvents();
    }
}
void BM_ActivationRefreshAllRowsChanged(benchmark::State& s) {
    activationRefresh(s, false);
}
BENCHMARK(BM_ActivationRefreshAllRowsChanged)->Unit(benchmark::kMicrosecond);
void BM_ActivationRefreshAndPaint(benchmark::State& s) {
    activationRefresh(s, true);
}
BENCHMARK(BM_ActivationRefreshAndPaint)->Unit(benchmark::kMicrosecond);

// Painting the grid alone, for comparison.
void BM_PaintOnly(benchmark::State& s) {
    Editor e;
    auto* grid = e.window->findChild<QWidget*>("MSF_Chann");
    for (auto _ : s) {
        static_cast<QAbstractScrollArea*>(grid)->viewport()->update();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_PaintOnly)->Unit(benchmark::kMicrosecond);

// The full refresh (Default button, after a read) when the grid already shows the image.
void BM_RefreshAllRowsUnchanged(benchmark::State& s) {
    Editor e;
    for (auto _ : s)
        e.window->refreshGrid();
}
BENCHMARK(BM_RefreshAllRowsUnchanged)->Unit(benchmark::kMicrosecond);

// One receive frequency typed and the cell left: the commit and the row it rewrites.
void BM_CommitOneCell(benchmark::State& s) {
    Editor e;
    auto* textBox = e.window->findChild<QLineEdit*>("Text_Edit");
    const QString texts[] = {"145.125", "146.5"};
    int n = 0;
    for (auto _ : s) {
        e.window->MSF_Chann_Click(7, channels::kColRxFreq);
        e.window->syncGrid();
        textBox->setText(texts[n++ % 2]);
        e.window->MSF_Chann_LeaveCell(7, channels::kColRxFreq);
        e.window->syncGrid();
    }
}
BENCHMARK(BM_CommitOneCell)->Unit(benchmark::kMicrosecond);

}  // namespace
