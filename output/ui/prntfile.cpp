/*
 * Loads the print file from the program folder into an editable box, and on Print writes the box
 * back to that file and prints what it reads from it. Form_Load has to run after construction: it
 * fills the box and sets the small-font flag that btnPrint_Click later turns into a point size.
 * Printing goes through the file rather than straight from the box, so file and paper are made
 * from the same text.
 */
#include "output/ui/prntfile.h"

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
#include "shell/programstate.h"

namespace korventa {

PrntFile::PrntFile(QWidget* parent) : OneInstanceWindow<QDialog>(parent) {
    setObjectName(QStringLiteral("PrntFile"));
    setWindowTitle(QStringLiteral("Data To Be Printed"));
    txtContent = new QPlainTextEdit(this);
    txtContent->setObjectName(QStringLiteral("txtContent"));
    txtContent->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font(QStringLiteral("Courier New"), 10);
    font.setStyleHint(QFont::TypeWriter);
    txtContent->setFont(font);
    btnPrint = new QPushButton(QStringLiteral("Print"), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Push buttons in a QDialog are auto-default, which lets Enter press one; this is switched off
    // so that Enter does not start a print or close the window.
    btnPrint->setAutoDefault(false);
    btnCancel->setAutoDefault(false);
    Label1 = new QLabel(QStringLiteral("Ctrl-C to copy.  Ctrl-X to cut.  Ctrl-V to paste."), this);
    Label1->setObjectName(QStringLiteral("Label1"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnPrint);
    buttons->addWidget(btnCancel);
    buttons->addSpacing(20);
    buttons->addWidget(Label1);
    buttons->addStretch(1);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(txtContent);
    lay->addLayout(buttons);
    resize(760, 520);

    connect(btnPrint, &QPushButton::clicked, this, [this] { btnPrint_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
}

void PrntFile::Form_Load() {
    // Reset ahead of the early return below, so a load without a file leaves the 12-point font
    // chosen.
    printSmallFont_ = 0;
    const ProgramState& p = Program();
    auto lines = ReadTextLines(JoinPath(p.Paths.AppDir, PrintFileName));
    if (!lines) {
        // The Data window writes the file just before; without it there is
        // simply nothing to print.
        txtContent->clear();
        return;
    }
    if (NeedsSmallPrintFont(*lines, p.Options.Opt[OptionLine::PrintSmallFontAbove])) printSmallFont_ = 1;
    QString text;
    for (const std::string& line : *lines) text += QString::fromStdString(line) + '\n';
    txtContent->setPlainText(text);
}

void PrntFile::btnPrint_Click() {
    const ProgramState& p = Program();
    std::unique_ptr<QPrinter> printer = ChoosePrinter(this, QStringLiteral("Data To Be Printed"));
    if (!printer) return;  // the user cancelled the print dialog
    BusyCursor busy;
    // What is printed is what the box shows, and it replaces the print file.
    const std::string path = JoinPath(p.Paths.AppDir, PrintFileName);
    // The line end is added before the replacement so that the last line gets a full CRLF as well:
    // "A\nB" is written as "A\r\nB\r\n".
    QString text = txtContent->toPlainText() + '\n';
    text.replace('\n', QStringLiteral("\r\n"));
    std::string error;
    if (!ReplaceFileContents(path, text.toStdString(), &error)) {
        Messages().Show("The file " + path + " could not be written. " + error, MsgIcon::Exclamation,
                        MsgButtons::Ok, "Error!");
        // The window stays open with the edits still in the box, and nothing is printed.
        return;
    }
    auto lines = ReadTextLines(path);
    // An empty list stands in for a failed read, because *lines is dereferenced below.
    if (!lines) lines.emplace();
    {
        // lp works on the raw pointer held by printer, which is declared earlier and so outlives
        // it. The block ends lp before the window is unloaded.
        LinePrinter lp(printer.get());
        lp.SetFont(QStringLiteral("Courier New"), printSmallFont_ == 0 ? 12 : 10);
        PrintLinesPaged(lp, *lines, p.Options.Opt[OptionLine::PrintPageLines]);
        lp.EndDoc();
    }
    Windows().UnloadWidget(this);
}

void PrntFile::btnCancel_Click() { Windows().UnloadWidget(this); }

}  // namespace korventa
