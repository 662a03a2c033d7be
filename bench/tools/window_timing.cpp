// Times the input window's OK to the Data window's text painted, for the
// first chart after start-up and for the charts after it (each started by
// the Input command), with a stopwatch inside the program. Run it on a real
// or virtual display, as
//
//   xvfb-run -a korventa_window_timing [CHARTS]      (CHARTS defaults to 20)
//
// It works in a temporary copy of the delivered program folder.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "output/ui/datawindow.h"
#include "platform/windowregistry.h"
#include "shell/ui/inputwindow.h"
#include "tests/shell/ui/program_fixture.h"

namespace {

using namespace korventa;
namespace fs = std::filesystem;

// Notes when the watched widget has been sent a paint event.
class PaintWatcher : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

void TypeBirth(InputWindow* in) {
    korventa::testsupport::Child<QLineEdit>(in, "nameBox")->setText("Timing Chart");
    korventa::testsupport::Child<QLineEdit>(in, "monthBox")->setText("11");
    korventa::testsupport::Child<QLineEdit>(in, "dayBox")->setText("21");
    korventa::testsupport::Child<QLineEdit>(in, "yearBox")->setText("1987");
    korventa::testsupport::Child<QLineEdit>(in, "hourBox")->setText("4");
    korventa::testsupport::Child<QLineEdit>(in, "minuteBox")->setText("45");
    korventa::testsupport::Child<QRadioButton>(in, "pmButton")->setChecked(true);
    korventa::testsupport::Child<QRadioButton>(in, "eastButton")->setChecked(true);
    korventa::testsupport::Child<QLineEdit>(in, "zoneBox")->setText("-9.5");
    korventa::testsupport::Child<QLineEdit>(in, "longitudeDegrees")->setText("138");
    korventa::testsupport::Child<QLineEdit>(in, "longitudeMinutes")->setText("36");
    korventa::testsupport::Child<QRadioButton>(in, "southButton")->setChecked(true);
    korventa::testsupport::Child<QLineEdit>(in, "latitudeDegrees")->setText("34");
    korventa::testsupport::Child<QLineEdit>(in, "latitudeMinutes")->setText("56");
}

struct Timing {
    double handled = -1;  // ms until the click's handler returned (calculation and showing)
    double painted = -1;  // ms until the Data window's text was painted; -1 when it was not
};

Timing TimeOkToPainted(WindowRegistry& windows) {
    InputWindow* in = windows.Find<InputWindow>();
    if (in == nullptr) return {};
    TypeBirth(in);
    QCoreApplication::processEvents();
    PaintWatcher watcher;
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(korventa::testsupport::Child<QPushButton>(in, "okButton"), Qt::LeftButton);
    Timing t;
    t.handled = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    DataWindow* data = windows.Find<DataWindow>();
    if (data == nullptr) return t;
    korventa::testsupport::Child<QPlainTextEdit>(data, "textBox")->viewport()->installEventFilter(&watcher);
    while (!watcher.painted && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();  // the paint event itself has run by now
    if (watcher.painted) t.painted = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    korventa::testsupport::Child<QPlainTextEdit>(data, "textBox")->viewport()->removeEventFilter(&watcher);
    return t;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int charts = argc > 1 ? std::atoi(argv[1]) : 20;
    QApplication app(argc, argv);
    char templ[] = "/tmp/korventa-timing-XXXXXX";
    if (mkdtemp(templ) == nullptr) return 1;
    const std::string dir = templ;
    for (const auto& entry : fs::directory_iterator(KORVENTA_DATA_DIR))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), fs::path(dir) / entry.path().filename());
    korventa::testsupport::SetOptionLine(dir, 48, "0");  // no title window
    korventa::testsupport::SetOptionLine(dir, 48, "0", "OPTIONS.MAS");
    RecordingMessages messages;
    korventa::testsupport::TestApplication korventaApp(messages, korventa::ScreenPlacement().AvailableArea());

    std::vector<Timing> first, next;
    {
        MainWindow main(korventaApp);
        main.SetEndProgram([&] { korventaApp.Windows().UnloadAll(); });
        if (!main.Load(dir)) return 1;
        main.show();
        QCoreApplication::processEvents();
        first.push_back(TimeOkToPainted(korventaApp.Windows()));
        for (int k = 1; k < charts; ++k) {
            main.InputDataChosen();
            korventa::testsupport::FlushDeletes();
            next.push_back(TimeOkToPainted(korventaApp.Windows()));
        }
        korventaApp.Windows().UnloadAll();
        korventa::testsupport::FlushDeletes();
    }
    fs::remove_all(dir);
    std::vector<double> handled, painted;
    for (const Timing& t : next) {
        handled.push_back(t.handled);
        painted.push_back(t.painted);
    }
    std::printf("first chart: painted %.1f ms (OK handled %.1f ms)\n", first[0].painted, first[0].handled);
    std::printf("next charts: painted median %.1f ms of %zu (min %.1f, max %.1f), OK handled median %.1f ms\n",
                Median(painted), painted.size(), painted.empty() ? 0 : *std::min_element(painted.begin(), painted.end()),
                painted.empty() ? 0 : *std::max_element(painted.begin(), painted.end()), Median(handled));
    std::printf("messages shown: %zu\n", messages.shown.size());
    return 0;
}
