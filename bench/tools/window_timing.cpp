// Times the input window's OK to the Data window's text painted, for the
// first chart after start-up and for the charts after it (each started by
// the Input command), with a stopwatch inside the program. Run it on a real
// or virtual display, as
//
//   xvfb-run -a korventa_window_timing [CHARTS]      (CHARTS defaults to 20)
//
// It works in a temporary copy of the delivered program folder. Each chart
// is typed and then left for a moment, as a user would, before OK. Set in
// the environment:
//   TIMING_EVENTS=1        prints every window-system event, paint and
//                          repaint request of each chart with its time after
//                          the click;
//   TIMING_GRAB=1          also times whole paints of the Data window into a
//                          pixmap (no window manager involved);
//   TIMING_DEFAULT_POOL=1  paints with Qt's default thread pool instead of
//                          the program's one paint thread;
//   TIMING_COMPARE_POOLS=1 does so for every other chart and gives the two
//                          medians.
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>
#include <xcb/xcb.h>

#include "output/ui/datawindow.h"
#include "platform/paintthreads.h"
#include "platform/windowregistry.h"
#include "shell/ui/inputwindow.h"
#include "tests/shell/ui/program_fixture.h"

namespace {

using namespace korventa;
namespace fs = std::filesystem;

// Notes when the watched widget has been sent a paint event, and when the
// watched window was first exposed (the window system's word that it is on
// the screen), in ms on the shared clock.
// The text is painted when the paint that drew the text box's viewport has
// ended and been sent to the screen: a call queued from inside that paint
// runs right after it, before any later repaint (such as the one the
// window's activation asks for).
class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(const QElapsedTimer& clock) : clock_(clock) {}
    QObject* viewport = nullptr;
    double painted = -1;
    double exposed = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == viewport && !paintSeen_) {
            paintSeen_ = true;
            QMetaObject::invokeMethod(
                this, [this] { painted = static_cast<double>(clock_.nsecsElapsed()) / 1e6; }, Qt::QueuedConnection);
        }
        if (event->type() == QEvent::Expose && exposed < 0)
            exposed = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
        return false;
    }

private:
    const QElapsedTimer& clock_;
    bool paintSeen_ = false;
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

// With TIMING_EVENTS set, prints each window-system event that arrives
// while a chart is timed, with its time after the click.
class XEventLog : public QAbstractNativeEventFilter {
public:
    const QElapsedTimer* clock = nullptr;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (!clock || !clock->isValid() || type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const int kind = event->response_type & 0x7f;
        static const char* const names[] = {"", "", "KeyPress", "KeyRelease", "ButtonPress", "ButtonRelease",
            "Motion", "Enter", "Leave", "FocusIn", "FocusOut", "Keymap", "Expose", "GraphicsExpose", "NoExpose",
            "Visibility", "Create", "Destroy", "Unmap", "Map", "MapRequest", "Reparent", "Configure",
            "ConfigureRequest", "Gravity", "ResizeRequest", "Circulate", "CirculateRequest", "Property",
            "SelectionClear", "SelectionRequest", "Selection", "Colormap", "ClientMessage", "Mapping"};
        std::fprintf(stderr, "  %6.2f ms %s\n", static_cast<double>(clock->nsecsElapsed()) / 1e6,
                     kind < 35 ? names[kind] : "other");
        return false;
    }
};
XEventLog eventLog;

// With TIMING_EVENTS set, also prints the paints and repaint requests the
// program's widgets receive, with the time they begin.
class PaintLog : public QObject {
protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        const QElapsedTimer* clock = eventLog.clock;
        if (!clock || !clock->isValid()) return false;
        if (event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest)
            std::fprintf(stderr, "  %6.2f ms %s to %s %s\n", static_cast<double>(clock->nsecsElapsed()) / 1e6,
                         event->type() == QEvent::Paint ? "Paint" : "UpdateRequest",
                         receiver->metaObject()->className(), receiver->objectName().toLatin1().constData());
        return false;
    }
};
PaintLog paintLog;

struct Timing {
    double handled = -1;  // ms until the click's handler returned (calculation and showing)
    double exposed = -1;  // ms until the Data window was exposed; -1 when it was not seen
    double painted = -1;  // ms until the Data window's text was painted; -1 when it was not
};

constexpr int IdleBeforeOkMs = 300;

Timing TimeOkToPainted(WindowRegistry& windows) {
    InputWindow* in = windows.Find<InputWindow>();
    if (in == nullptr) return {};
    TypeBirth(in);
    // A user takes a while to type a birth: the window manager has long
    // finished with the windows the last command showed.
    QTest::qWait(IdleBeforeOkMs);
    QElapsedTimer clock;
    PaintWatcher watcher(clock);
    // The Data window kept from the last chart is watched from the click on;
    // a new one from the moment it exists.
    QWindow* watchedWindow = nullptr;
    if (DataWindow* kept = windows.Find<DataWindow>(); kept && kept->windowHandle()) {
        watchedWindow = kept->windowHandle();
        watchedWindow->installEventFilter(&watcher);
    }
    clock.start();
    if (std::getenv("TIMING_EVENTS")) eventLog.clock = &clock;
    QTest::mouseClick(korventa::testsupport::Child<QPushButton>(in, "okButton"), Qt::LeftButton);
    Timing t;
    t.handled = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    DataWindow* data = windows.Find<DataWindow>();
    if (data == nullptr) return t;
    if (!watchedWindow && data->windowHandle()) {
        watchedWindow = data->windowHandle();
        watchedWindow->installEventFilter(&watcher);
    }
    watcher.viewport = korventa::testsupport::Child<QPlainTextEdit>(data, "textBox")->viewport();
    watcher.viewport->installEventFilter(&watcher);
    while (watcher.painted < 0 && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    t.painted = watcher.painted;
    t.exposed = watcher.exposed;
    eventLog.clock = nullptr;
    watcher.viewport->removeEventFilter(&watcher);
    if (watchedWindow) watchedWindow->removeEventFilter(&watcher);
    return t;
}

// Qt's own settings of its global thread pool.
void UseDefaultPool() {
    QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount());
    QThreadPool::globalInstance()->setExpiryTimeout(30000);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int charts = argc > 1 ? std::atoi(argv[1]) : 20;
    QApplication app(argc, argv);
    app.installNativeEventFilter(&eventLog);
    if (std::getenv("TIMING_EVENTS")) app.installEventFilter(&paintLog);
    char templ[] = "/tmp/korventa-timing-XXXXXX";
    if (mkdtemp(templ) == nullptr) return 1;
    const std::string dir = templ;
    for (const auto& entry : fs::directory_iterator(KORVENTA_DATA_DIR))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), fs::path(dir) / entry.path().filename());
    korventa::testsupport::SetOptionLine(dir, 48, "0");  // no title window
    korventa::testsupport::SetOptionLine(dir, 48, "0", "OPTIONS.MAS");
    RecordingMessages messages;
    korventa::testsupport::TestApplication korventaApp(messages, korventa::ScreenPlacement().AvailableArea());
    // TIMING_DEFAULT_POOL times the paints with Qt's own thread pool, for
    // comparison with the program's one paint thread.
    if (std::getenv("TIMING_DEFAULT_POOL")) UseDefaultPool();
    std::vector<double> defaultPool;

    std::vector<Timing> first, next;
    {
        MainWindow main(korventaApp);
        main.SetEndProgram([&] { korventaApp.Windows().UnloadAll(); });
        if (!main.Load(dir)) return 1;
        main.show();
        QCoreApplication::processEvents();
        first.push_back(TimeOkToPainted(korventaApp.Windows()));
        const bool comparePools = std::getenv("TIMING_COMPARE_POOLS") != nullptr;
        for (int k = 1; k < charts; ++k) {
            main.InputDataChosen();
            korventa::testsupport::FlushDeletes();
            if (comparePools && k % 2 == 0) UseDefaultPool();
            const Timing t = TimeOkToPainted(korventaApp.Windows());
            if (comparePools && k % 2 == 0) {
                KeepPaintFillsOnOneThread();
                defaultPool.push_back(t.painted);
            } else {
                next.push_back(t);
            }
        }
        if (std::getenv("TIMING_GRAB")) {
            if (DataWindow* data = korventaApp.Windows().Find<DataWindow>()) {
                std::vector<double> grabs;
                for (int k = 0; k < 20; ++k) {
                    QElapsedTimer c;
                    c.start();
                    QPixmap p = data->grab();
                    grabs.push_back(static_cast<double>(c.nsecsElapsed()) / 1e6);
                    QTest::qWait(50);
                }
                std::printf("whole Data window painted into a pixmap: median %.2f ms\n", Median(grabs));
            }
        }
        korventaApp.Windows().UnloadAll();
        korventa::testsupport::FlushDeletes();
    }
    fs::remove_all(dir);
    std::vector<double> handled, exposed, painted;
    for (const Timing& t : next) {
        handled.push_back(t.handled);
        exposed.push_back(t.exposed);
        painted.push_back(t.painted);
    }
    std::printf("first chart: painted %.1f ms (OK handled %.1f ms, exposed %.1f ms)\n", first[0].painted,
                first[0].handled, first[0].exposed);
    std::printf("next charts: painted median %.1f ms of %zu (min %.1f, max %.1f), OK handled median %.1f ms, "
                "exposed median %.1f ms\n",
                Median(painted), painted.size(), painted.empty() ? 0 : *std::min_element(painted.begin(), painted.end()),
                painted.empty() ? 0 : *std::max_element(painted.begin(), painted.end()), Median(handled),
                Median(exposed));
    if (!defaultPool.empty())
        std::printf("every other chart with Qt's default thread pool: painted median %.1f ms of %zu\n",
                    Median(defaultPool), defaultPool.size());
    std::printf("messages shown: %zu\n", messages.shown.size());
    return 0;
}
