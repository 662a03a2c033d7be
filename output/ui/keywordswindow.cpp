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
#include "shell/ui/frames.h"

namespace korventa {

namespace {
constexpr int GridFontPoints = 8;  // "Sagittarius" fits a 1200-twip column
constexpr int LabelFontPoints = 8;
constexpr int FrameMarginPixels = 2;  // room for the sunken frame around Label1
}  // namespace

Keywords::Keywords(QWidget* parent) : OneInstanceWindow<QWidget>(parent) {
    setObjectName(QStringLiteral("Keywords"));
    setWindowTitle(QStringLiteral("Keywords"));

    QFont labelFont(QStringLiteral("Verdana"), LabelFontPoints);
    Label2 = new QLabel(QString::fromLatin1(KeywordColumnTitles), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(labelFont);

    grdOutput = new QTableWidget(KeywordGridRows, KeywordGridCols, this);
    grdOutput->setObjectName(QStringLiteral("grdOutput"));
    grdOutput->setFont(QFont(QStringLiteral("Courier New"), GridFontPoints));
    grdOutput->horizontalHeader()->hide();  // no fixed rows or columns
    grdOutput->verticalHeader()->hide();
    // The rows keep the height they are given, whatever the font.
    grdOutput->verticalHeader()->setMinimumSectionSize(1);
    grdOutput->horizontalHeader()->setMinimumSectionSize(1);
    grdOutput->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdOutput->setSelectionMode(QAbstractItemView::SingleSelection);
    grdOutput->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdOutput->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdOutput->setTextElideMode(Qt::ElideNone);

    Label1 = new QLabel(QString::fromLatin1(KeywordNote), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(labelFont);
    Label1->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addWidget(grdOutput);
    layout->addSpacing(FrameMarginPixels);
    layout->addWidget(Label1);
    layout->addSpacing(FrameMarginPixels);

    connect(grdOutput, &QTableWidget::cellClicked, this, [this](int row, int col) {
        grdOutput->setCurrentCell(row, col);
        grdOutput_Click();
    });
}

void Keywords::Form_Load() {
    for (int r = 0; r < KeywordGridRows; ++r) grdOutput->setRowHeight(r, TwipsToPixelsY(KeywordRowHeightTwips));
    for (int c = 0; c < KeywordGridCols; ++c) grdOutput->setColumnWidth(c, TwipsToPixelsX(KeywordColWidthTwips));
    for (int c = 0; c < KeywordGridCols; ++c)
        for (int r = 0; r < KeywordGridRows; ++r)
            grdOutput->setItem(r, c, new QTableWidgetItem(QString::fromLatin1(KeywordCellText(r, c))));
    const int frame = 2 * grdOutput->frameWidth();
    grdOutput->setFixedSize(KeywordGridCols * TwipsToPixelsX(KeywordColWidthTwips) + frame,
                            KeywordGridRows * TwipsToPixelsY(KeywordRowHeightTwips) + frame);
    adjustSize();
    show();
}

std::string Keywords::CurrentCellText() const {
    const QTableWidgetItem* item = grdOutput->currentItem();
    return item ? item->text().toStdString() : std::string();
}

void Keywords::grdOutput_Click() {
    auto text = ComposeKeywordText(CurrentCellText());
    if (!text) return;
    KeywordText = *text;
    DisplayMsgBox();
}

void Keywords::DisplayMsgBox() {
    const std::string title = CurrentCellText();
    // The aspect keywords stand in columns, which only a fixed-pitch font keeps.
    if (title == "Aspects")
        Messages().ShowFixedPitch(KeywordText, MsgIcon::Information, MsgButtons::Ok, title);
    else
        Messages().Show(KeywordText, MsgIcon::Information, MsgButtons::Ok, title);
}

void Keywords::paintEvent(QPaintEvent* event) {
    OneInstanceWindow<QWidget>::paintEvent(event);
    QPainter painter(this);
    DrawControlFrame(painter, Label1);
}

Keywords* OpenKeywordsWindow() {
    Windows().Unload<Keywords>();
    return Windows().GetOrCreate<Keywords>([] {
        auto* w = new Keywords;
        w->Form_Load();
        return w;
    });
}

}  // namespace korventa
