// Printing plain text line by line on a paged device (a printer or a PDF
// file). Pages break lazily: a requested or automatic page break only takes
// effect when the next line is printed, so a document never ends with an
// empty page.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <memory>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QWidget;

namespace korventa {

class LinePrinter {
public:
    // Starts the document on the device; the device must outlive the printer.
    explicit LinePrinter(QPagedPaintDevice* device);
    ~LinePrinter();
    LinePrinter(const LinePrinter&) = delete;
    LinePrinter& operator=(const LinePrinter&) = delete;

    bool IsActive() const { return painter_.isActive(); }

    // The font of the lines printed from now on (points).
    void SetFont(const QString& family, double points);

    // Prints one line below the previous one; starts a new page first when a
    // break is pending or the line would not fit on the page.
    void PrintLine(const std::string& text);

    // Asks for a new page; it is started by the next printed line.
    void NewPage();

    // Ends the document (the device prints it). True on success.
    bool EndDoc();

    // Pages that hold at least one line.
    int PagesPrinted() const { return pages_; }

private:
    QPagedPaintDevice* device_;
    QPainter painter_;
    QFont font_;
    double y_ = 0;          // top of the next line, device units
    bool breakPending_ = false;
    int pages_ = 0;
    bool ended_ = false;
};

// Prints the lines one per printed line; a page break follows every line
// whose running count equals linesPerPage exactly (the count then starts
// again), so 0, a negative value or a fraction forces no break. The
// printer still breaks a full page by itself.
void PrintLinesPaged(LinePrinter& printer, const std::vector<std::string>& lines, float linesPerPage);

// Lets the user pick a printer or a PDF file in the print dialog; nullptr
// when the user cancels.
std::unique_ptr<QPrinter> ChoosePrinter(QWidget* parent, const QString& documentName);

// A printer set up as ChoosePrinter sets it up that writes the document to
// the PDF file at pdfPath, without a dialog.
std::unique_ptr<QPrinter> PdfFilePrinter(const QString& documentName, const QString& pdfPath);

}  // namespace korventa
