// The title window shown at start-up and the About window with its drawn
// three-dimensional title.
#pragma once

#include <QDialog>
#include <QWidget>

#include "platform/oneinstancewindow.h"

class QLabel;
class QPushButton;

namespace korventa {

inline constexpr const char* VersionText = "Version 2.00";

class TitleWindow : public QDialog {
    Q_OBJECT

public:
    explicit TitleWindow(QWidget* parent = nullptr);
    void OkClicked() { accept(); }

private:
    QLabel* titleLabel = nullptr;
    QLabel* programLabel = nullptr;
    QLabel* subjectLabel = nullptr;
    QLabel* versionLabel = nullptr;
    QLabel* noteLabel = nullptr;
    QLabel* leftEmblem = nullptr;
    QLabel* rightEmblem = nullptr;
    QPushButton* okButton = nullptr;
};

// One print of the About title: its position (twips) and whether it is the
// yellow word on top.
struct AboutTitlePrint {
    int x;
    int y;
    bool yellow;
};
// The hundred black prints, one twip apart, then the yellow one.
std::vector<AboutTitlePrint> AboutTitlePrints();

class AboutWindow : public OneInstanceWindow<QWidget> {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* parent = nullptr);
    void Load();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* versionLabel = nullptr;
    void DrawAboutTitle(QPainter& painter);
};

}  // namespace korventa
