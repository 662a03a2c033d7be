/*
 * Shows the print file for a last edit and prints it. Load fills the box and decides on the small
 * font; PrintClicked asks for a printer, writes the box back over the print file and prints from
 * that file, so that file and paper agree. Printing and Cancel both end by unloading the window,
 * while a cancelled printer dialog or a failed write leaves it open with its text.
 */
#include "output/ui/printfilewindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/paths.h"
#include "common/textfile.h"
#include "output/datawindow.h"
#include "platform/busycursor.h"
#include "platform/lineprinter.h"
#include "platform/messagebox.h"

namespace korventa {

PrintFileWindow::PrintFileWindow(WindowServices& services, const PrintFileParts& parts, QWidget* parent)
    : OneInstanceWindow<QDialog>(parent), services_(services), parts_(parts) {
    setObjectName(QStringLiteral("PrntFile"));
    setWindowTitle(QStringLiteral("Data To Be Printed"));
    textBox = new QPlainTextEdit(this);
    textBox->setObjectName(QStringLiteral("textBox"));
    textBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font(QStringLiteral("Courier New"), 10);
    font.setStyleHint(QFont::TypeWriter);
    textBox->setFont(font);
    printButton = new QPushButton(QStringLiteral("Print"), this);
    printButton->setObjectName(QStringLiteral("printButton"));
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // Push buttons in a dialog answer the Enter key by default; with this off, Enter neither
    // prints nor cancels by accident.
    printButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);
    clipboardHint = new QLabel(QStringLiteral("Ctrl-C to copy.  Ctrl-X to cut.  Ctrl-V to paste."), this);
    clipboardHint->setObjectName(QStringLiteral("clipboardHint"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(printButton);
    buttons->addWidget(cancelButton);
    buttons->addSpacing(20);
    buttons->addWidget(clipboardHint);
    buttons->addStretch(1);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(textBox);
    lay->addLayout(buttons);
    resize(760, 520);

    connect(printButton, &QPushButton::clicked, this, [this] { PrintClicked(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { CancelClicked(); });
}

void PrintFileWindow::Load() {
    // Cleared first, because the early return and a file that needs no small font both leave it
    // untouched.
    printSmallFont_ = false;
    const auto& p = parts_;
    auto lines = ReadTextLines(JoinPath(p.Paths.AppDir, PrintFileName));
    if (!lines) {
        // The Data window writes the file just before; without it there is
        // simply nothing to print.
        textBox->clear();
        return;
    }
    if (NeedsSmallPrintFont(*lines, p.Options.Opt[OptionLine::PrintSmallFontAbove])) printSmallFont_ = true;
    QString text;
    for (const std::string& line : *lines) text += QString::fromStdString(line) + '\n';
    textBox->setPlainText(text);
}

void PrintFileWindow::PrintClicked() {
    const auto& p = parts_;
    std::unique_ptr<QPrinter> printer = services_.ChoosePrinter(this, QStringLiteral("Data To Be Printed"));
    if (!printer) return;  // the user cancelled the print dialog
    BusyCursor busy;
    // What is printed is what the box shows, and it replaces the print file.
    const std::string path = JoinPath(p.Paths.AppDir, PrintFileName);
    // toPlainText parts lines with bare line feeds, so "a\nb" is written as "a\r\nb\r\n".
    QString text = textBox->toPlainText() + '\n';
    text.replace('\n', QStringLiteral("\r\n"));
    std::string error;
    if (!ReplaceFileContents(path, text.toStdString(), &error)) {
        services_.Messages().Show("The file " + path + " could not be written. " + error, MsgIcon::Exclamation,
                        MsgButtons::Ok, "Error!");
        return;
    }
    auto lines = ReadTextLines(path);
    // A file that cannot be read back counts as no lines, so that the optional can be dereferenced
    // below.
    if (!lines) lines.emplace();
    {
        // The printer belongs to the unique_ptr above and is only lent to lp, whose block ends
        // before the window is unloaded.
        LinePrinter lp(printer.get());
        lp.SetFont(QStringLiteral("Courier New"), printSmallFont_ ? 10 : 12);
        PrintLinesPaged(lp, *lines, p.Options.Opt[OptionLine::PrintPageLines]);
        lp.EndDoc();
    }
    // Comes last, since the window may be gone after it.
    services_.Windows().UnloadWidget(this);
}

void PrintFileWindow::CancelClicked() { services_.Windows().UnloadWidget(this); }

}  // namespace korventa
