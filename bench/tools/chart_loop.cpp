// Repeats one step of a chart many times, for an instruction counter such
// as valgrind's callgrind (collect inside MeasuredLoop only):
//
//   valgrind --tool=callgrind --toggle-collect='*MeasuredLoop*'
//       korventa_chart_loop compute|whole|report [COUNT]   (one command line)
//
// compute: the calculation alone; whole: input fields to the listing and
// aspect table; report: the report from the delivered library texts.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "calc/driver.h"
#include "output/natalreport.h"
#include "tests/fixtures/recording_output.h"
#include "tests/fixtures/sample_chart.h"

namespace {

using namespace korventa;

enum class Step { Compute, Whole, Report };

struct Setup {
    InputForm input = fixtures::GoldenInput("Bench Chart");
    OptionValues opt = fixtures::GoldenOptions();
    ChartState chart = MakeStartupChartState();
    fixtures::RecordingOutput rec;
    ChartDriverEvents events;
    ReportStore store;
    ReportProgressPort progress;
};

void RunOnce(Step step, Setup& s) {
    switch (step) {
        case Step::Compute: ComputeNatalChart(s.input, "P", s.chart); break;
        case Step::Whole:
            CalculateNatalChart(s.input, "P", s.chart, s.opt, s.rec.out, s.events);
            s.rec.window.texts.clear();
            break;
        case Step::Report: AssembleNatalReport(s.chart, s.opt, KORVENTA_DATA_DIR, s.store, s.progress); break;
    }
}

__attribute__((noinline)) void MeasuredLoop(Step step, Setup& s, long count) {
    for (long n = 0; n < count; ++n) RunOnce(step, s);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s compute|whole|report [COUNT]\n", argv[0]);
        return 2;
    }
    Step step = Step::Compute;
    if (std::strcmp(argv[1], "whole") == 0) step = Step::Whole;
    else if (std::strcmp(argv[1], "report") == 0) step = Step::Report;
    else if (std::strcmp(argv[1], "compute") != 0) return 2;
    const long count = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 1000;
    Setup s;
    s.opt.Opt[29] = 6;
    s.opt.Opt[31] = 66;
    s.opt.Opt[165] = 1;
    CalculateNatalChart(s.input, "P", s.chart, s.opt, s.rec.out, s.events);
    RunOnce(step, s);  // first-use tables and caches outside the count
    MeasuredLoop(step, s, count);
    std::printf("%ld runs of %s\n", count, argv[1]);
    return 0;
}
