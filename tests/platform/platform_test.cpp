// The desktop layer: the one-instance registry, the Save As filter in both
// letter cases, the twips conversions and the lazily breaking line printer.
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QPdfWriter>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/filedialogs.h"
#include "platform/messagebox.h"
#include "platform/lineprinter.h"
#include "platform/screen.h"
#include "platform/oneinstancewindow.h"
#include "tests/fixtures/pdf_pages.h"
#include "tests/fixtures/temp_folder.h"

namespace korventa {
namespace {

// ProbeWindow counts its own constructions, which lets the registry test tell a reused window from
// a newly made one. The window tests need a running QApplication, and the message box test answers
// its question from a timer that fires inside the modal loop. The printer tests draw through
// LinePrinter into a QPdfWriter and check its count of printed pages; the lazy-break test also
// compares that with the finished PDF, once the writer has been destroyed.
class ProbeWindow : public OneInstanceWindow<QWidget> {
public:
    static int made;
    ProbeWindow() { ++made; }
};
int ProbeWindow::made = 0;

// The lambda runs only when the registry holds no ProbeWindow, so the counter rises on a real
// creation and stays put on a reuse.
ProbeWindow* Probe(WindowRegistry& windows) {
    return windows.GetOrCreate<ProbeWindow>([] { return new ProbeWindow; });
}

// No event loop runs between the steps of the registry test, so a window handed to deleteLater
// would linger. This delivers the pending deletions for all receivers at once.
void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

TEST(WindowRegistry, OneInstanceCreatedOnFirstUse) {
    ScreenPlacement placement;
    WindowRegistry windows(placement);
    // The counter is static and outlives a test, so a repeated run in the same process would
    // otherwise start from the old total.
    ProbeWindow::made = 0;
    EXPECT_FALSE(windows.IsOpen<ProbeWindow>());
    windows.HideIfOpen<ProbeWindow>();
    EXPECT_FALSE(windows.IsOpen<ProbeWindow>()) << "hiding a window never opened does not create it";
    EXPECT_EQ(ProbeWindow::made, 0);

    ProbeWindow* w = Probe(windows);
    EXPECT_FALSE(w->isVisible()) << "created hidden";
    EXPECT_EQ(Probe(windows), w);
    EXPECT_EQ(ProbeWindow::made, 1);
    w->show();
    windows.HideIfOpen<ProbeWindow>();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(windows.IsOpen<ProbeWindow>()) << "hidden, not unloaded";

    windows.Unload<ProbeWindow>();
    EXPECT_FALSE(windows.IsOpen<ProbeWindow>());
    Flush();
    ProbeWindow* again = Probe(windows);
    // The count is compared, not the pointers, because a new window may be allocated at the
    // address of the deleted one.
    EXPECT_EQ(ProbeWindow::made, 2) << "the next use creates it anew";

    again->show();
    again->close();  // the close box unloads it
    EXPECT_FALSE(windows.IsOpen<ProbeWindow>());
    Flush();
}

TEST(SaveAsFilter, BothLetterCases) {
    EXPECT_EQ(QtNameFilter("Data Files (*.DOC) | *.DOC"), "Data Files (*.DOC *.doc)");
    // The patterns come from the part after the bar: *.LST is missing from the label yet appears
    // in the result. Semicolons become blanks, and each pattern is listed in upper case and then
    // lower case.
    EXPECT_EQ(QtNameFilter("Reports (*.TXT)|*.TXT;*.LST"), "Reports (*.TXT *.txt *.LST *.lst)");
    EXPECT_EQ(QtNameFilter("Text (*.txt)"), "Text (*.TXT *.txt)");
}

TEST(Screen, TwipsRoundTrip) {
    const double tpp = TwipsPerPixelX();
    EXPECT_GT(tpp, 0);
    // At 15 twips per pixel, for example, 100 pixels become 1500 twips and must come back as
    // exactly 100.
    EXPECT_EQ(TwipsToPixelsX(PixelsToTwipsX(100)), 100);
    EXPECT_GT(ScreenWidthPixels(), 0);
}

using fixtures::PdfPages;

// Enter in a question box presses the default button the caller names; a
// box named none keeps the desktop's first button.
TEST(QtMessageBoxDefault, EnterPressesTheNamedButton) {
    struct Case {
        const char* name;
        MsgButtons buttons;
        MsgAnswer defaultButton, want;
    };
    // Ok is not among the Yes, No, Cancel buttons, so the last row uses it to mean that no default
    // was named; Enter then answers Yes.
    const Case cases[] = {
        {"Cancel of Yes, No, Cancel", MsgButtons::YesNoCancel, MsgAnswer::Cancel, MsgAnswer::Cancel},
        {"No of Yes, No, Cancel", MsgButtons::YesNoCancel, MsgAnswer::No, MsgAnswer::No},
        {"No of Yes, No", MsgButtons::YesNo, MsgAnswer::No, MsgAnswer::No},
        {"none named: the first", MsgButtons::YesNoCancel, MsgAnswer::Ok, MsgAnswer::Yes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool pressed = false;
        // Presses Enter once the box is up; polls the event loop until it is.
        std::function<void()> press = [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) {
                QTimer::singleShot(10, press);
                return;
            }
            // The key goes to the box and not to a chosen button, so the box itself decides which
            // button Enter presses.
            QTest::keyClick(box, Qt::Key_Return);
            pressed = true;
        };
        // This must be queued before Show, which blocks until the box is answered; the timer then
        // fires inside the box's own event loop.
        QTimer::singleShot(0, press);
        QtMessageBox messages;
        EXPECT_EQ(messages.Show("Question?", MsgIcon::Question, c.buttons, "Title", c.defaultButton), c.want);
        EXPECT_TRUE(pressed);
    }
}

// Each case prints into a PDF file in the test's own folder.
using LinePrinterPdf = TempFolderTest;

// A page is started only when a line is printed on it.
TEST_F(LinePrinterPdf, BreaksPagesLazily) {
    struct Case {
        const char* name;
        int lines;
        int breakEvery;  // 0: no requested breaks
        int pages;
    };
    const Case cases[] = {
        {"a break after the last line adds no page", 10, 10, 1},
        {"two full pages", 20, 10, 2},
        {"one line on the third page", 21, 10, 3},
        {"overflow breaks by itself", 200, 0, -2},  // more than one page, counted below
    };
    const std::string pdf = JoinPath(dir, "lineprinter.pdf");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int printed = 0;
        {
            // The inner block destroys the printer and the writer before the PDF is read back, as
            // the file is complete only then. The page count is carried out in printed.
            QPdfWriter writer(QString::fromStdString(pdf));
            LinePrinter lp(&writer);
            lp.SetFont(QStringLiteral("Courier New"), 12);
            for (int i = 1; i <= c.lines; ++i) {
                lp.PrintLine("line " + std::to_string(i));
                if (c.breakEvery && i % c.breakEvery == 0) lp.NewPage();
            }
            lp.NewPage();
            EXPECT_TRUE(lp.EndDoc());
            printed = lp.PagesPrinted();
        }
        if (c.pages > 0) {
            EXPECT_EQ(printed, c.pages);
            EXPECT_EQ(PdfPages(pdf), c.pages);
        } else {
            EXPECT_GT(printed, 1);
            // How many lines fit depends on the font and page metrics, so the printer's count is
            // checked against the file and not against a fixed number.
            EXPECT_EQ(PdfPages(pdf), printed);
        }
    }
}

TEST_F(LinePrinterPdf, PagedPrintCountsLinesPerPage) {
    const std::string pdf = JoinPath(dir, "paged.pdf");
    std::vector<std::string> lines(130, "text");
    {
        QPdfWriter writer(QString::fromStdString(pdf));
        // The page size is fixed because an overflow before the sixtieth line would add automatic
        // breaks and raise the count above 3.
        writer.setPageSize(QPageSize(QPageSize::Letter));
        LinePrinter lp(&writer);
        lp.SetFont(QStringLiteral("Courier New"), 12);
        PrintLinesPaged(lp, lines, 60);
        lp.EndDoc();
        EXPECT_EQ(lp.PagesPrinted(), 3) << "60, 60 and 10 lines; sixty 12-point lines fit a Letter page";
    }
}

}  // namespace
}  // namespace korventa
