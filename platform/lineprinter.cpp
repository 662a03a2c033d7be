/*
 * Lays text lines down a paged device, keeping the top of the next line in y_ and starting a page
 * only when a line needs it. PrintLinesPaged drives a LinePrinter through a whole list, asking for
 * breaks by line count on top of those made by height. The factories at the end prepare a QPrinter
 * that can serve as the device.
 */
#include "platform/lineprinter.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPrintDialog>
#include <QPrinter>

namespace korventa {

LinePrinter::LinePrinter(QPagedPaintDevice* device) : device_(device) {
    // If the device cannot be opened the painter stays inactive: PrintLine then does nothing and
    // the first EndDoc returns false.
    painter_.begin(device_);
    font_ = QFont(QStringLiteral("Courier New"), 12);
    font_.setStyleHint(QFont::TypeWriter);
    painter_.setFont(font_);
}

LinePrinter::~LinePrinter() {
    if (!ended_) EndDoc();
}

void LinePrinter::SetFont(const QString& family, double points) {
    font_ = QFont(family);
    font_.setStyleHint(QFont::TypeWriter);
    font_.setPointSizeF(points);
    if (painter_.isActive()) painter_.setFont(font_);
}

void LinePrinter::PrintLine(const std::string& text) {
    if (!painter_.isActive()) return;
    // Measured against the device, so that the ascent is in its units and not the screen's.
    QFontMetricsF fm(font_, device_);
    // Typewriter spacing: a line per point size (12 points give six lines
    // per inch), so sixty lines of 12-point text fit a page.
    const double lineHeight = font_.pointSizeF() * device_->logicalDpiY() / 72.0;
    const double pageHeight = device_->height();
    // The first line uses the page already open. After that, a line that ends exactly at the
    // bottom still fits: at 600 dpi a 12-point line is 100 units, so a page 6000 units high takes
    // 60 lines.
    if (pages_ == 0) {
        pages_ = 1;  // the first page was begun with the document
        y_ = 0;
    } else if (breakPending_ || y_ + lineHeight > pageHeight) {
        device_->newPage();
        ++pages_;
        y_ = 0;
    }
    breakPending_ = false;
    // drawText places the baseline, so the ascent is added to the line's top.
    painter_.drawText(QPointF(0, y_ + fm.ascent()), QString::fromStdString(text));
    y_ += lineHeight;
}

void LinePrinter::NewPage() {
    // Ignored before the first line, so no blank page comes first; repeated requests merge into
    // one break.
    if (pages_ > 0) breakPending_ = true;
}

bool LinePrinter::EndDoc() {
    if (ended_) return true;
    ended_ = true;
    return painter_.isActive() ? painter_.end() : false;
}

void PrintLinesPaged(LinePrinter& printer, const std::vector<std::string>& lines, float linesPerPage) {
    int n = 1;
    for (const std::string& line : lines) {
        printer.PrintLine(line);
        if (static_cast<float>(n) == linesPerPage) {
            printer.NewPage();
            n = 0;
        }
        ++n;
    }
}

namespace {
std::unique_ptr<QPrinter> NewPrinter(const QString& documentName) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(documentName);
    printer->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    return printer;
}
}  // namespace

std::unique_ptr<QPrinter> PdfFilePrinter(const QString& documentName, const QString& pdfPath) {
    auto printer = NewPrinter(documentName);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdfPath);
    return printer;
}

std::unique_ptr<QPrinter> ChoosePrinter(QWidget* parent, const QString& documentName) {
    auto printer = NewPrinter(documentName);
    // The dialog writes the user's choices into this printer, which is discarded on cancel.
    QPrintDialog dialog(printer.get(), parent);
    dialog.setWindowTitle(QStringLiteral("Print"));
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    return printer;
}

}  // namespace korventa
