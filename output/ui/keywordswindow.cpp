/*
 * Shows a grid of keyword topics and opens a message box for the one clicked. The constructor
 * builds the widgets, and Load then fills and sizes the grid and shows the window. A click makes
 * its cell current; the cell's text is both the key for composing the topic text and the box's
 * title.
 */
#include "output/ui/keywordswindow.h"

#include <QAbstractItemView>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "output/keywords.h"
#include "platform/messagebox.h"
#include "platform/screen.h"
#include "widgets/frames.h"

namespace korventa {

namespace {
constexpr int GridFontPoints = 8;  // "Sagittarius" fits a 1200-twip column
constexpr int LabelFontPoints = 8;
constexpr int FrameMarginPixels = 2;  // room for the sunken frame around noteLabel
}  // namespace

KeywordsWindow::KeywordsWindow(WindowServices& services, QWidget* parent)
    : OneInstanceWindow<QWidget>(parent), services_(services) {
    setObjectName(QStringLiteral("Keywords"));
    setWindowTitle(QStringLiteral("Keywords"));

    QFont labelFont(QStringLiteral("Verdana"), LabelFontPoints);
    columnTitles = new QLabel(QString::fromLatin1(KeywordColumnTitles), this);
    columnTitles->setObjectName(QStringLiteral("columnTitles"));
    columnTitles->setFont(labelFont);

    keywordGrid = new QTableWidget(KeywordGridRows, KeywordGridCols, this);
    keywordGrid->setObjectName(QStringLiteral("keywordGrid"));
    keywordGrid->setFont(QFont(QStringLiteral("Courier New"), GridFontPoints));
    keywordGrid->horizontalHeader()->hide();  // no fixed rows or columns
    keywordGrid->verticalHeader()->hide();
    // The rows keep the height they are given, whatever the font.
    keywordGrid->verticalHeader()->setMinimumSectionSize(1);
    keywordGrid->horizontalHeader()->setMinimumSectionSize(1);
    keywordGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    keywordGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Scroll bars are not needed, because Load makes the grid exactly as large as its cells.
    keywordGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    keywordGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    keywordGrid->setTextElideMode(Qt::ElideNone);

    noteLabel = new QLabel(QString::fromLatin1(KeywordNote), this);
    noteLabel->setObjectName(QStringLiteral("noteLabel"));
    noteLabel->setFont(labelFont);
    noteLabel->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(columnTitles);
    layout->addWidget(keywordGrid);
    // The spacing above and below noteLabel leaves room for the frame that paintEvent draws around
    // it.
    layout->addSpacing(FrameMarginPixels);
    layout->addWidget(noteLabel);
    layout->addSpacing(FrameMarginPixels);

    connect(keywordGrid, &QTableWidget::cellClicked, this, [this](int row, int col) {
        // KeywordCellClicked reads the current cell and takes no arguments, so the clicked cell
        // has to be made current first.
        keywordGrid->setCurrentCell(row, col);
        KeywordCellClicked();
    });
}

void KeywordsWindow::Load() {
    for (int r = 0; r < KeywordGridRows; ++r) keywordGrid->setRowHeight(r, TwipsToPixelsY(KeywordRowHeightTwips));
    for (int c = 0; c < KeywordGridCols; ++c) keywordGrid->setColumnWidth(c, TwipsToPixelsX(KeywordColWidthTwips));
    for (int c = 0; c < KeywordGridCols; ++c)
        for (int r = 0; r < KeywordGridRows; ++r)
            keywordGrid->setItem(r, c, new QTableWidgetItem(QString::fromLatin1(KeywordCellText(r, c))));
    // The frame takes room on both sides, hence twice its width.
    const int frame = 2 * keywordGrid->frameWidth();
    // Multiplies the rounded pixel size of one cell instead of converting the total, so the sum
    // matches the real columns. At 96 dots per inch a 1200-twip column is 80 pixels, and four take
    // 320 plus the frame.
    keywordGrid->setFixedSize(KeywordGridCols * TwipsToPixelsX(KeywordColWidthTwips) + frame,
                            KeywordGridRows * TwipsToPixelsY(KeywordRowHeightTwips) + frame);
    adjustSize();
    show();
}

// Before a cell has become current there is no item, and the result is empty.
std::string KeywordsWindow::CurrentCellText() const {
    const QTableWidgetItem* item = keywordGrid->currentItem();
    return item ? item->text().toStdString() : std::string();
}

void KeywordsWindow::KeywordCellClicked() {
    auto text = ComposeKeywordText(CurrentCellText());
    // With no text for the cell, keywordText_ keeps the last topic and no box appears.
    if (!text) return;
    keywordText_ = *text;
    DisplayMsgBox();
}

void KeywordsWindow::DisplayMsgBox() {
    const std::string title = CurrentCellText();
    // The aspect keywords stand in columns, which only a fixed-pitch font keeps.
    if (title == "Aspects")
        services_.Messages().ShowFixedPitch(keywordText_, MsgIcon::Information, MsgButtons::Ok, title);
    else
        services_.Messages().Show(keywordText_, MsgIcon::Information, MsgButtons::Ok, title);
}

// The frame lies outside the label's own area, so the window paints it, after the base class has
// done its part.
void KeywordsWindow::paintEvent(QPaintEvent* event) {
    OneInstanceWindow<QWidget>::paintEvent(event);
    QPainter painter(this);
    DrawControlFrame(painter, noteLabel);
}

// The old window goes first, so that GetOrCreate builds a new one and Load runs. Load also shows
// it, so the caller need not.
KeywordsWindow* OpenKeywordsWindow(WindowServices& services) {
    services.Windows().Unload<KeywordsWindow>();
    return services.Windows().GetOrCreate<KeywordsWindow>([&] {
        auto* w = new KeywordsWindow(services);
        w->Load();
        return w;
    });
}

}  // namespace korventa
