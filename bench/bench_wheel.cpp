// Benchmark of one whole chart-wheel paint, both styles, at 1024 by 768 on
// an image surface with the delivered options and drawing tables: frame,
// cusp labels, point labels, aspect lines and heading; painted with the
// program's one paint thread.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <memory>

#include "calc/driver.h"
#include "platform/paintthreads.h"
#include "platform/wheelsurfaces.h"
#include "shell/options.h"
#include "shell/startup.h"
#include "tests/fixtures/sample_chart.h"
#include "wheel/headings.h"
#include "wheel/tables.h"
#include "wheel/wheelpaint.h"
#include "wheel/wheelsnapshot.h"

namespace {

// Fonts need a GUI application; one, without a screen, for the whole run.
void EnsureGuiApplication() {
    static std::unique_ptr<QGuiApplication> app;
    if (QGuiApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "korventa_bench";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QGuiApplication>(argc, argv);
    korventa::KeepPaintFillsOnOneThread();  // as the program paints
}

void BM_WheelPaint1024x768(benchmark::State& state) {
    EnsureGuiApplication();
    korventa::OptionValues opt;
    korventa::LoadOptionsFile(std::string(KORVENTA_DATA_DIR) + "/OPTIONS.OPT", opt);
    opt.Opt[47] = 1;  // aspect lines drawn
    korventa::WheelState wheel;
    korventa::LoadWheelDataFiles(KORVENTA_DATA_DIR, wheel.Tables);
    korventa::ChartState chart = korventa::MakeStartupChartState();
    korventa::ComputeNatalChart(korventa::fixtures::JaneInput(), "P", chart);
    wheel.Snapshot = korventa::TakeWheelSnapshot(chart);
    wheel.WheelTitle = korventa::BuildWheelTitle(chart.Birth, chart.Snapshot);
    const std::array<int16_t, 13> starts = korventa::AmericanHouseStartAngles();
    const int typeChart = static_cast<int>(state.range(0));

    QImage image(1024, 768, QImage::Format_RGB32);
    for (auto _ : state) {
        korventa::ImageWheelSurface surface(image);
        surface.SetScale(-512, 384, 512, -384);
        korventa::WheelPaintInput in{wheel, opt, starts, typeChart, false, true, {}, {}, {}};
        const bool done = korventa::PaintWheelWindow(surface, in, korventa::StartScaleForArea(1024, 768));
        benchmark::DoNotOptimize(done);
    }
}
BENCHMARK(BM_WheelPaint1024x768)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
