// The chart-wheel window on a real chart: it opens with its own snapshot,
// draws both styles, follows its Type menu, prints full and half page to
// PDF, and its Aspects window lists the chart's aspects.
#include <QAction>
#include <QFontMetricsF>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "calc/driver.h"
#include "common/textfile.h"
#include "widgets/filepicker.h"
#include "platform/glyphfont.h"
#include "shell/ui/editors.h"
#include "platform/wheelsurfaces.h"
#include "wheel/glyphprint.h"
#include "tests/fixtures/pdf_pages.h"
#include "tests/fixtures/sample_chart.h"
#include "tests/shell/ui/program_fixture.h"
#include "wheel/tables.h"
#include "wheel/ui/aspectswindow.h"
#include "wheel/ui/wheelwindow.h"
#include "wheel/wheelaspects.h"

namespace korventa::testsupport {
namespace {

using fixtures::JaneInput;
using fixtures::PdfPages;

// Runs a command and returns its standard output.
std::string RunCommand(const std::string& cmd) {
    // A command that cannot be started gives an empty string, the same as one that prints nothing,
    // and the exit status from pclose is dropped, so a caller cannot tell failure from silence.
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        // fgets stops after 511 characters or at a line end, which it keeps, so a longer line
        // arrives in pieces and the appending joins it again unchanged.
        char buf[512];
        while (fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    return out;
}

// Saves a picture for a person to look at when KORVENTA_PICTURES names a
// folder; otherwise nothing.
void SavePicture(const QImage& image, const char* name) {
    // The result of save is not looked at: a folder that cannot be written to leaves the test's
    // outcome as it was.
    if (const char* dir = std::getenv("KORVENTA_PICTURES")) image.save(QString::fromUtf8(dir) + "/" + name);
}

void SavePdfPicture(const std::string& pdf, const char* name) {
    // pdftoppm adds ".png" itself, so the name comes here without an ending, unlike in
    // SavePicture. With -singlefile only one page becomes a picture, even if the PDF holds more.
    if (const char* dir = std::getenv("KORVENTA_PICTURES"))
        RunCommand("pdftoppm -r 90 -png -singlefile '" + pdf + "' '" + dir + "/" + name + "'");
}


// Colours of an image, by count of pixels not white.
int NonWhitePixels(const QImage& img) {
    int n = 0;
    // The mask drops the alpha byte that pixel() returns in the top eight bits: 0xFFFFFFFF counts
    // as white, 0xFF000000 as not white.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++n;
    return n;
}

// Each test gets a started program with the wheel's tables loaded and a natal chart computed. It
// then opens the window, drives it through menu actions found by object name, and reads the
// outcome from State(), the recorded messages or the files written.
class WheelsWindow : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // A fatal failure here also keeps the test body from running, so no test works on a
        // program that did not start.
        ASSERT_TRUE(Start());
        ProgramState& p = State();
        // Tables and chart must be in place before Open, because the window works from a snapshot
        // of the chart and does not follow later changes to it.
        LoadWheelDataFiles(p.Paths.AppDir, p.Wheel.Tables);
        ComputeNatalChart(JaneInput(), "P", p.Chart);
    }

    // Waits for the window to be exposed and then for the canvas to be painted, since the scale
    // the tests read is settled only by a paint. Both checks are non-fatal, so the window is
    // returned even when one fails. A further call acts as a new Wheel command: it makes the
    // default orb file current again and closes an open Aspects window.
    WheelWindow* Open() {
        WheelWindow* w = OpenWheelWindow(*app, app->WheelParts());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w)) << "the wheel window is shown";
        EXPECT_TRUE(WaitForPaint(Child<WheelCanvas>(w, "WheelCanvas"))) << "the wheel is drawn";
        return w;
    }

    // Output goes to the fixture's own folder, which the tests also use for paths that must not
    // exist.
    std::string Out(const char* name) const { return dir + "/" + name; }
};

TEST_F(WheelsWindow, OpensOnItsOwnSnapshotAndDrawsBothStyles) {
    // The style is set before opening because the window takes its menu marks and its drawing from
    // it: 0 is American, 1 is European.
    State().Config.TypeChart = 0;
    WheelWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(Child<QAction>(w, "mnuCTAmerican")->isChecked());
    EXPECT_FALSE(Child<QAction>(w, "mnuCTEuropean")->isChecked());
    EXPECT_EQ(w->windowTitle().toStdString(), State().TitlePrefix + "Natal Chartwheel");
    EXPECT_EQ(State().Paths.OrbFilePath, DefaultOrbFilePath(State().Paths.AppDir));
    // The load's 4 to 3 scale gives StartScale 300 and, after the paint, the
    // scale (-300, 225)-(300, -225).
    EXPECT_EQ(State().Config.StartScale, 300);
    // repaint() draws before it returns, so the area scale read next is the one this paint has
    // set.
    Child<WheelCanvas>(w, "WheelCanvas")->repaint();
    EXPECT_DOUBLE_EQ(w->AreaScaleWidth(), 600);
    EXPECT_DOUBLE_EQ(w->AreaScaleHeight(), 450);

    QImage american = Child<WheelCanvas>(w, "WheelCanvas")->grab().toImage();
    SavePicture(american, "wheel-american.png");
    SavePicture(w->RenderWindowImage(QSize(1200, 900), false), "wheel-american-large.png");
    // The bound only shows that a good deal was drawn; whether the styles differ is judged by
    // comparing the two images below.
    EXPECT_GT(NonWhitePixels(american), 5000);

    Child<QAction>(w, "mnuCTEuropean")->trigger();
    EXPECT_EQ(State().Config.TypeChart, 1);
    EXPECT_TRUE(Child<QAction>(w, "mnuCTEuropean")->isChecked());
    EXPECT_FALSE(Child<QAction>(w, "mnuCTAmerican")->isChecked());
    QImage european = Child<WheelCanvas>(w, "WheelCanvas")->grab().toImage();
    SavePicture(european, "wheel-european.png");
    SavePicture(w->RenderWindowImage(QSize(1200, 900), false), "wheel-european-large.png");
    EXPECT_NE(american, european);
}


TEST_F(WheelsWindow, StartScaleFollowsTheWindowAndTheNextWindowKeepsTheStyle) {
    State().Config.TypeChart = 1;
    WheelWindow* w = Open();
    EXPECT_TRUE(Child<QAction>(w, "mnuCTEuropean")->isChecked());
    EXPECT_FALSE(Child<QAction>(w, "mnuCTAmerican")->isChecked());
    const int16_t normal = State().Config.StartScale;
    // Ties the stored scale to the area the window really got, so the check holds for whatever
    // size the screen allows.
    EXPECT_EQ(normal, StartScaleForArea(w->AreaScaleWidth(), w->AreaScaleHeight()));
    // A window taller than wide fits the wheel and its labels by its width.
    const WheelCanvas* canvas = Child<WheelCanvas>(w, "WheelCanvas");
    // The canvas gets its new size through events after resize(), so the old size is kept to see
    // when the change has arrived. The wait's own result is dropped, as the scale check after it
    // decides.
    const QSize areaBefore = canvas->size();
    w->resize(400, 700);
    (void)QTest::qWaitFor([&] { return canvas->size() != areaBefore; });
    EXPECT_EQ(State().Config.StartScale, 270);
    // The test began with style 1, so a second window that opens as American must have taken the
    // style from this menu choice.
    Child<QAction>(w, "mnuCTAmerican")->trigger();
    WheelWindow* again = Open();
    EXPECT_NE(again, nullptr);
    EXPECT_TRUE(Child<QAction>(again, "mnuCTAmerican")->isChecked());
    EXPECT_FALSE(Child<QAction>(again, "mnuCTEuropean")->isChecked());
}

TEST_F(WheelsWindow, TheSnapshotStaysWhenTheChartChanges) {
    WheelWindow* w = Open();
    const BodyArray before = State().Wheel.Snapshot.WheelLongitude;
    const BodyHouses houses = State().Wheel.Snapshot.WheelHouses;
    QImage first = Child<WheelCanvas>(w, "WheelCanvas")->grab().toImage();
    InputForm other = JaneInput();
    // Another birth year moves the bodies, so a wheel that read State().Chart while drawing would
    // now give a different picture.
    other.Year = "1980";
    ComputeNatalChart(other, "K", State().Chart);
    // Forces a fresh drawing after the chart has changed; without it the comparison could rest on
    // what was drawn before.
    Child<WheelCanvas>(w, "WheelCanvas")->repaint();
    EXPECT_EQ(State().Wheel.Snapshot.WheelLongitude, before);
    EXPECT_EQ(State().Wheel.Snapshot.WheelHouses.house, houses.house);
    EXPECT_EQ(Child<WheelCanvas>(w, "WheelCanvas")->grab().toImage(), first);
}

TEST_F(WheelsWindow, FullPagePrintIsOnePageWithTheGridAndRestoresTheScale) {
    State().Config.TypeChart = 1;
    WheelWindow* w = Open();
    // Printing uses a start scale of its own, 272 here, so the window's value is noted first to
    // prove that it comes back.
    const int16_t normal = State().Config.StartScale;
    const std::string pdf = Out("wheel-full.pdf");
    State().Options.Opt[188] = 11;  // the grid fully on the page
    // The PDF target and the answer must both be set before the trigger, because the question, the
    // printing and the return of the scale all happen inside it.
    PrintToPdf(pdf);
    messages.answers.push_back(MsgAnswer::Yes);
    Child<QAction>(w, "mnuPrintChartwheel")->trigger();
    // Fatal, because the lines after it index the first message.
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown[0].text,
              "Click 'YES' for full page chartwheel. Click 'NO' for half page chartwheel.");
    EXPECT_EQ(messages.shown[0].title, "Full page or half page chartwheel");
    EXPECT_EQ(messages.shown[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(messages.shown[0].defaultButton, MsgAnswer::Cancel) << "Enter prints nothing";
    // With the orb file in place the question is the only message; a file that is gone would add a
    // second.
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(w->LastPrinterStartScale(), 272);
    EXPECT_EQ(State().Config.StartScale, normal);
    EXPECT_FALSE(w->Printing());
    EXPECT_EQ(PdfPages(pdf), 1);
    SavePdfPicture(pdf, "wheel-full");
}

TEST_F(WheelsWindow, HalfPagePrintIsTheWindowOnWhite) {
    WheelWindow* w = Open();
    const std::string pdf = Out("wheel-half.pdf");
    PrintToPdf(pdf);
    messages.answers.push_back(MsgAnswer::No);
    Child<QAction>(w, "mnuPrintChartwheel")->trigger();
    // The flag for drawing on white must be off again after printing, or the window itself would
    // go on being drawn in the print colours.
    EXPECT_FALSE(w->WhitePrint());
    EXPECT_EQ(PdfPages(pdf), 1);
    SavePdfPicture(pdf, "wheel-half");

    // The white copy differs from the window only where the option colours
    // give way to white and black.
    QImage white = w->RenderWindowImage(QSize(500, 400), true);
    // Samples the background two pixels in from the lower left corner, at (2, 398) in an image 400
    // high, with the alpha byte masked off.
    EXPECT_EQ(white.pixel(2, white.height() - 2) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(WheelsWindow, AMissingOrbFileIsToldAfterThePrintedGrid) {
    WheelWindow* w = Open();
    // Set after Open, which would put the default path back. The orbs already loaded stay in
    // State().Wheel.Orbs, and the grid is printed from those.
    State().Paths.OrbFilePath = Out("GONE.ORB");
    const std::string pdf = Out("wheel-gone.pdf");
    PrintToPdf(pdf);
    messages.answers.push_back(MsgAnswer::Yes);
    Child<QAction>(w, "mnuPrintChartwheel")->trigger();
    EXPECT_EQ(PdfPages(pdf), 1) << "the grid is judged with the orbs held";
    // The first message is the page question and the second tells of the file. The count is fatal
    // because the next line indexes the second.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_NE(messages.shown[1].text.find("GONE.ORB"), std::string::npos);
}

TEST_F(WheelsWindow, CancelPrintsNothing) {
    WheelWindow* w = Open();
    const std::string pdf = Out("wheel-none.pdf");
    PrintToPdf(pdf);
    messages.answers.push_back(MsgAnswer::Cancel);
    const int16_t normal = State().Config.StartScale;
    Child<QAction>(w, "mnuPrintChartwheel")->trigger();
    // Cancel must stop the command before printing begins, so not even an empty PDF may be left.
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_EQ(State().Config.StartScale, normal);
}

TEST_F(WheelsWindow, AspectsWindowListsTheChartWithTheOrbFile) {
    WheelWindow* w = Open();
    EXPECT_FALSE(Windows().IsOpen<AspectsWindow>()) << "the load opens none";
    Child<QAction>(w, "mnuAspects")->trigger();
    AspectsWindow* a = Windows().Find<AspectsWindow>();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->windowTitle(), "Aspects");
    // The expected text is built from the same snapshot and orbs the window uses, so this checks
    // what is shown and not how the aspects are calculated.
    const std::string want = BuildAspectList(State().Wheel.Snapshot.WheelLongitude, State().Wheel.Orbs);
    QString shown = GlyphFontText(want);
    // The text box returns plain "\n" line ends. The replacement has to come before chop(1), which
    // takes off one character: "\r\nA\r\n" becomes "\nA\n" and then "\nA", while chopping first
    // would leave a stray "\r".
    shown.replace("\r\n", "\n");
    shown.chop(1);
    EXPECT_EQ(Child<QPlainTextEdit>(a, "textBox")->toPlainText(), shown);
    EXPECT_TRUE(Child<QPlainTextEdit>(a, "textBox")->toPlainText().startsWith("\n")) << "the list begins with an empty line";
    SavePicture(a->grab().toImage(), "wheel-aspects.png");
    a->resize(300, 500);
    (void)QTest::qWaitFor([&] { return a->size() == QSize(300, 500); });
    // The text box must fill the window from its top left corner after every change of size.
    EXPECT_EQ(Child<QPlainTextEdit>(a, "textBox")->geometry(), QRect(0, 0, a->width(), a->height()));

    // A new wheel window closes the Aspects window left open.
    Open();
    // Lets pending deletions run first, so that a window already closed but not yet destroyed is
    // not counted as open.
    FlushDeletes();
    EXPECT_FALSE(Windows().IsOpen<AspectsWindow>());
}

TEST_F(WheelsWindow, ChoosingAnOrbFileReopensTheAspectsWithItsOrbs) {
    // Wide orbs: every pair within 30 degrees is a conjunction.
    const std::string wide = Out("WIDE.ORB");
    // One number to a line. The first line is read into Orbs[1], as the check below shows, so the
    // orbs are counted from 1 while the lines vector counts from 0.
    std::vector<std::string> lines(17, "0");
    lines[0] = "30";
    WriteTextLines(wide, lines);
    WheelWindow* w = Open();
    // The picker function below holds references to this string and to the wide path, so both must
    // outlive its use.
    std::string preset;
    SetPickerAnswer([&](const std::string& pattern, const std::string& p) {
        EXPECT_EQ(pattern, "*.ORB");
        preset = p;
        return wide;
    });
    Child<QAction>(w, "mnuOrbsChange")->trigger();
    EXPECT_EQ(preset, DefaultOrbFilePath(State().Paths.AppDir));
    EXPECT_EQ(State().Paths.OrbFilePath, wide);
    // The Aspects command was never triggered here: choosing a file opens the window by itself.
    AspectsWindow* a = Windows().Find<AspectsWindow>();
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(State().Wheel.Orbs.Orbs[1], 30);

    // A cancelled picker changes nothing.
    SetPickerAnswer([](const std::string&, const std::string&) { return std::string(); });
    // An empty path is how the picker reports a cancel.
    Child<QAction>(w, "mnuOrbsChange")->trigger();
    EXPECT_EQ(State().Paths.OrbFilePath, wide);
    // Takes this test's function out of the picker again.
    SetPickerAnswer({});

    // The next Wheel command makes NATAL.ORB current again.
    Open();
    EXPECT_EQ(State().Paths.OrbFilePath, DefaultOrbFilePath(State().Paths.AppDir));
}

TEST_F(WheelsWindow, OrbEditorSavesToTheFileCurrentAtSaving) {
    WheelWindow* w = Open();
    Child<QAction>(w, "mnuOrbsEdit")->trigger();
    OrbEditor* e = Windows().Find<OrbEditor>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle().toStdString(), "Edit: " + State().Paths.OrbFilePath);
    const std::string other = Out("OTHER.ORB");
    // Changed while the editor is open. Its caption named the earlier file, but the save must go
    // to the path current at the click.
    State().Paths.OrbFilePath = other;
    Child<QPlainTextEdit>(e, "textBox")->setPlainText("5\n5\n");
    Child<QPushButton>(e, "saveButton")->click();
    // A file that was not written turns into an empty list, so the comparison fails plainly
    // instead of reading an empty optional. The closing line break of the text must not add a
    // third line.
    EXPECT_EQ(ReadTextLines(other).value_or(std::vector<std::string>{}), (std::vector<std::string>{"5", "5"}));
}

TEST_F(WheelsWindow, TextChartGoesToTheDataWindow) {
    WheelWindow* w = Open();
    Child<QAction>(w, "mnuAsciiChart")->trigger();
    const OutputBuffers& b = State().Output;
    // At least 33 lines must be there. The check is fatal because the buffer is indexed next.
    ASSERT_GE(b.OutputCurrentCount, 1 + 7 + 25);
    EXPECT_EQ(b.OutputCurrent[0], "") << "an empty line first";
    EXPECT_EQ(b.OutputCurrent[1], "     Jane Doe - natal");
}

// The caption is the title prefix and the wheel's name; it is set when its
// inputs change, and a paint leaves it alone.
TEST_F(WheelsWindow, CaptionFollowsTheTitlePrefixAndNotThePaint) {
    WheelWindow* w = Open();
    EXPECT_EQ(w->windowTitle().toStdString(), "Korventa - Natal Chartwheel");

    // A save in the options editor brings the other prefix at once, before
    // the wheel is drawn again.
    Child<QAction>(main, "mnuOptions")->trigger();
    OptionsEditor* editor = Windows().Find<OptionsEditor>();
    ASSERT_NE(editor, nullptr);
    editor->SaveClicked();
    // Fatal, because the caption check means something only if the save really changed the prefix
    // from "Korventa - ".
    ASSERT_EQ(State().TitlePrefix, "KORVENTA - ");
    EXPECT_EQ(w->windowTitle().toStdString(), "KORVENTA - Natal Chartwheel");

    // A prefix changed behind the window's back shows on no paint, on the
    // screen or in an image of the window.
    State().TitlePrefix = "Other - ";
    Child<WheelCanvas>(w, "WheelCanvas")->repaint();
    w->RenderWindowImage(QSize(320, 240), true);
    EXPECT_EQ(w->windowTitle().toStdString(), "KORVENTA - Natal Chartwheel");
}

TEST_F(WheelsWindow, WithoutTheGlyphFontTheCaptionStaysTheFirstOne) {
    // Cleared before Open, since the opening itself depends on it.
    app->glyphFontInstalled = false;
    WheelWindow* w = Open();
    // This call normally renews the caption of an open wheel window; without the font it must
    // leave the caption alone.
    app->TitlePrefixChanged();
    const std::string caption = w->windowTitle().toStdString();
    EXPECT_EQ(caption, "Chartwheels");
}

TEST_F(WheelsWindow, MissingGlyphFontIsToldOnceOutsideThePaint) {
    app->glyphFontInstalled = false;
    WheelWindow* w = Open();
    // Together with the paint Open waits for, the wheel is drawn at least three times, yet the
    // message may come only once.
    Child<WheelCanvas>(w, "WheelCanvas")->repaint();
    Child<WheelCanvas>(w, "WheelCanvas")->repaint();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "You must have the HORARY font installed in Windows. Please add this font through CONTROL PANEL - "
              "FONTS.");
    EXPECT_EQ(messages.shown[0].title, "Information!");
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Critical);
}

TEST_F(WheelsWindow, EscapeGivesTheMainWindowTheFocus) {
    WheelWindow* w = Open();
    // sendEvent delivers straight to the window and returns when it is handled, so the window
    // needs no keyboard focus, and the event may live on the stack.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QApplication::sendEvent(w, &esc);
    // A plain QWidget ignores a key it has no use for, so an accepted event shows that the window
    // handled Escape.
    EXPECT_TRUE(esc.isAccepted());
    (void)QTest::qWaitFor([&] { return QApplication::activeWindow() == main.get(); });
    EXPECT_EQ(QApplication::activeWindow(), main.get());
}

TEST_F(WheelsWindow, RightButtonGivesTheMainWindowTheFocusAndTheLeftDoesNothing) {
    struct Case {
        const char* name;
        Qt::MouseButton button;
        bool mainActive;
    };
    for (const Case& c : {Case{"left", Qt::LeftButton, false}, Case{"right", Qt::RightButton, true}}) {
        SCOPED_TRACE(c.name);
        WheelWindow* w = Open();
        // The wheel must be the active window before the click; otherwise a main window that was
        // active all along would pass the right button case.
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w);
        ASSERT_EQ(QApplication::activeWindow(), w);
        QTest::mouseClick(Child<WheelCanvas>(w, "WheelCanvas"), c.button, Qt::NoModifier, QPoint(20, 20));
        // The activation a click asks for is queued: wait for it where one is
        // due, else let the queued events run once.
        if (c.mainActive)
            (void)QTest::qWaitFor([&] { return QApplication::activeWindow() == main.get(); });
        else
            QCoreApplication::processEvents();
        // One comparison serves both cases: the main window must be active after the right button
        // and must not be after the left.
        EXPECT_EQ(QApplication::activeWindow() == main.get(), c.mainActive);
        EXPECT_TRUE(w->isVisible());
    }
}

// The Ascendant's and Midheaven's letters must fit in the glyph step that
// moves the label on to its degrees, on the window and on the printer, with
// the delivered options; else "AC" runs into the first digit.
TEST_F(WheelsWindow, LetterGlyphsFitTheGlyphStep) {
    const OptionValues& o = State().Options;
    // sizeOpt and adjOpt are indexes into Opt, for the font size and for the addition to the glyph
    // step, not the values themselves.
    struct Case {
        const char* name;
        int sizeOpt, adjOpt;
    };
    for (const Case& c : {Case{"window", 72, 60}, Case{"printer", 82, 64}}) {
        SCOPED_TRACE(c.name);
        QImage image(800, 600, QImage::Format_RGB32);
        ImageWheelSurface s(image);
        // 800 by 600 units on 800 by 600 pixels make one unit one pixel, with y growing upwards.
        s.SetScale(-400, 300, 400, -300);
        s.SetFontName("HORARY");
        s.SetFontSize(o.Opt[c.sizeOpt]);
        // The step is the width of point 13's glyph plus the adjustment, rounded to a whole
        // number, so a change to either option can make the letters of points 14 and 15 too wide.
        const double step = std::nearbyint(s.TextWidth(PointGlyph(13)) + o.Opt[c.adjOpt]);
        for (int p : {14, 15}) {
            SCOPED_TRACE(p);
            EXPECT_LE(s.TextWidth(PointGlyph(p)), step);
        }
    }
}

// A label read along the vertical steps down by three quarters of the
// measured height of "0" (the window's 4 to 3); that step must clear the
// digit's ink at the delivered sizes, or the degrees and minutes overlap.
TEST_F(WheelsWindow, VerticalDigitStepClearsTheDigits) {
    const OptionValues& o = State().Options;
    QImage image(800, 600, QImage::Format_RGB32);
    ImageWheelSurface s(image);
    // 600 units across 800 pixels and 450 down 600 both give 0.75 units to a pixel, so the two
    // directions share one scale.
    s.SetScale(-300, 225, 300, -225);
    s.SetFontName("HORARY");
    for (int sizeOpt : {73, 75, 83, 85}) {
        SCOPED_TRACE(sizeOpt);
        const double size = o.Opt[sizeOpt];
        s.SetFontSize(size);
        // The height is in scale units and its sign may follow the upward y axis, hence fabs.
        // Dividing by 4/3 gives the step in units, and dividing by 0.75 turns it into pixels: a
        // height of 12 units is a step of 9 units, or 12 pixels.
        const double stepPx = std::fabs(s.TextHeight("0")) / (4.0 / 3.0) / (450.0 / 600.0);
        // The tight rectangle measures the drawn digit alone, without the line spacing that a font
        // height includes. The image is passed so that the font is measured at its resolution.
        const double ink = QFontMetricsF(GlyphFont(size, true), &image).tightBoundingRect("0").height();
        EXPECT_GE(stepPx, ink + 0.5) << "a gap of half a pixel at least";
    }
}

TEST(GlyphFontMapping, SymbolsAndLetters) {
    EXPECT_EQ(GlyphCodeText(224), QString(QChar(0x2609)));   // Sun
    EXPECT_EQ(GlyphCodeText(233), QString(QChar(0x263D)));   // Moon
    EXPECT_EQ(GlyphCodeText(237), "AC");
    EXPECT_EQ(GlyphCodeText(238), "MC");
    EXPECT_EQ(GlyphCodeText(192), QString(QChar(0x2648)));   // Aries
    EXPECT_EQ(GlyphCodeText(203), QString(QChar(0x2653)));   // Pisces
    EXPECT_EQ(GlyphCodeText(156), QString(QChar(0x211E)));   // retrograde
    EXPECT_EQ(GlyphCodeText(162), QString(QChar(0x26B9)));   // sextile
    // Six codes give ten characters, so a code may become more than one letter and the length of
    // the text is not the number of codes.
    EXPECT_EQ(GlyphFontText("\xAB\xAC\xAD\xAE\xAF\xB0"), "sQNQTdbQS7");
    // Blanks, digits and ordinary letters pass through unchanged.
    EXPECT_EQ(GlyphFontText(" 12R"), " 12R");
    EXPECT_TRUE(IsLetterGlyph(237));
    // 176 and 172 are the codes 0xB0 and 0xAC from the string above: being shown as a letter is
    // not enough to count as a letter glyph.
    EXPECT_TRUE(IsLetterGlyph(176));
    EXPECT_FALSE(IsLetterGlyph(172)) << "one letter takes a symbol's room";
    EXPECT_FALSE(IsLetterGlyph('0'));
    // Font names match without regard to case, as the surfaces above ask for "HORARY".
    EXPECT_TRUE(IsGlyphFontName("Horary"));
    EXPECT_TRUE(IsGlyphFontInstalled());
}

}  // namespace
}  // namespace korventa::testsupport
