// The channel sheet: all 200 channels with every section (FM presets, options, signalling)
// built from the image and painted into a PDF, on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "print/sheet.h"
#include "print/sheet_painter.h"
#include "sheet_images.h"

namespace {

using namespace tarvo;

// Builds a request with all three section flags set, so the built sheet carries every section for
// the given language.
print::SheetRequest everySection(Language language) {
    return {language, {true, true, true}, {"", "", "", "job.dat"}, "2026-12-13"};
}

void BM_FullSheetPdf(benchmark::State& s, Language language) {
    const RadioImage image = print::fullImage();
    int pages = 0;
    for (auto _ : s) {
        // sheetPdf writes the page count through the pointer; only the last iteration's count
        // survives, and it stays 0 if the loop never runs.
        const QByteArray pdf = print::sheetPdf(print::buildSheet(image, everySection(language)),
                                               print::Paper::A4, &pages);
        benchmark::DoNotOptimize(pdf.data());
    }
    s.counters["pages"] = pages;
}
// The same benchmark is registered once per language, so the two runs differ only in the language
// of the request.
BENCHMARK_CAPTURE(BM_FullSheetPdf, English, Language::English)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullSheetPdf, Chinese, Language::Chinese)->Unit(benchmark::kMillisecond);

void BM_BuildSheetOnly(benchmark::State& s) {
    const RadioImage image = print::fullImage();
    for (auto _ : s)
        benchmark::DoNotOptimize(print::buildSheet(image, everySection(Language::English)));
}
BENCHMARK(BM_BuildSheetOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt needs a QGuiApplication to exist before fonts are used or anything is painted into a PDF.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
