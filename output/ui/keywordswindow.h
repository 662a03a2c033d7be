// The Keywords window: a 12 by 4 grid of topics (planets, signs, houses,
// elements, qualities, general topics); a click on a topic shows its text.
#pragma once

#include <QWidget>
#include <string>

#include "platform/oneinstancewindow.h"
#include "widgets/windowservices.h"

class QLabel;
class QTableWidget;

namespace korventa {

class KeywordsWindow : public OneInstanceWindow<QWidget> {
    Q_OBJECT

public:
    explicit KeywordsWindow(WindowServices& services, QWidget* parent = nullptr);

    // Row heights and column widths, the cells column by column, then shown.
    void Load();
    // The current cell's topic text, shown by DisplayMsgBox; an empty cell
    // does nothing.
    void KeywordCellClicked();
    // The last topic text in an information box titled with the current
    // cell's text.
    void DisplayMsgBox();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTableWidget* keywordGrid = nullptr;
    QLabel* noteLabel = nullptr;
    QLabel* columnTitles = nullptr;
    WindowServices& services_;
    std::string keywordText_;
    std::string CurrentCellText() const;
};

// Keywords > General Information: unloads the window and loads it anew.
KeywordsWindow* OpenKeywordsWindow(WindowServices& services);

}  // namespace korventa
