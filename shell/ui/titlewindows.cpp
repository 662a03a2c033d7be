/*
 * Builds two independent windows: a modal title dialog laid out from labels, with an emblem drawn
 * in code on either side, and an About window that paints its own heading. AboutWindow::Load sets
 * the version text, centres the window and shows it; each paint then walks through the positions
 * from AboutTitlePrints, which are in twips and become pixels only while drawing. A left click
 * closes the About window, except on the version label, whose mouse events stop in the event
 * filter.
 */
#include "shell/ui/titlewindows.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/screen.h"

namespace korventa {

namespace {

// A small emblem: a circle with a cross and a ring of twelve ticks.
QPixmap Emblem() {
    QPixmap pm(43, 48);
    // A new pixmap has undefined content, so it is cleared before anything is drawn.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The middle of 43 by 48. Radius 19 plus half of the 2-pixel pen reaches 20 pixels out, which
    // leaves 1.5 pixels free at the left and right.
    const QPointF c(21.5, 24);
    p.setPen(QPen(QColor(30, 30, 120), 2));
    p.setBrush(QColor(250, 230, 120));
    p.drawEllipse(c, 19, 19);
    p.setPen(QPen(QColor(30, 30, 120), 1));
    for (int k = 0; k < 12; ++k) {
        // Both lines start at the centre, and the tick joins their far ends. For k = 3 the angle
        // is 90 degrees, straight up, and the tick runs from (21.5, 9) to (21.5, 5).
        QLineF tick = QLineF::fromPolar(19, k * 30).translated(c);
        QLineF inner = QLineF::fromPolar(15, k * 30).translated(c);
        p.drawLine(inner.p2(), tick.p2());
    }
    // The yellow brush is still set, so this circle is filled; the cross has to follow it or its
    // middle would be covered.
    p.drawEllipse(c, 6, 6);
    p.drawLine(QPointF(c.x() - 15, c.y()), QPointF(c.x() + 15, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - 15), QPointF(c.x(), c.y() + 15));
    return pm;
}

QLabel* TitleLabel(QWidget* parent, const char* name, const QString& text, int points, bool bold) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    // Starting from the label's own font keeps the family and changes only size and weight.
    QFont f = l->font();
    f.setPointSize(points);
    f.setBold(bold);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

}  // namespace

TitleWindow::TitleWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Title"));
    setWindowTitle(QStringLiteral("Korventa"));
    setModal(true);
    titleLabel = TitleLabel(this, "titleLabel", QStringLiteral("Korventa"), 24, true);
    programLabel = TitleLabel(this, "programLabel", QStringLiteral("Interpretation Program"), 24, true);
    subjectLabel = TitleLabel(this, "subjectLabel", QStringLiteral("Natal Astrology"), 24, true);
    versionLabel = TitleLabel(this, "versionLabel", QString::fromLatin1(VersionText), 12, false);
    versionLabel->setStyleSheet(QStringLiteral("color: red;"));
    noteLabel = new QLabel(
        QStringLiteral("For a listing of changes to the program, please see Revision History under HELP in "
                       "the main program window.  Please review the many other categories under HELP, such "
                       "as Hints, Shortcut Keys and Upgrades."),
        this);
    noteLabel->setObjectName(QStringLiteral("noteLabel"));
    noteLabel->setWordWrap(true);
    noteLabel->setAlignment(Qt::AlignCenter);
    leftEmblem = new QLabel(this);
    leftEmblem->setObjectName(QStringLiteral("leftEmblem"));
    rightEmblem = new QLabel(this);
    rightEmblem->setObjectName(QStringLiteral("rightEmblem"));
    leftEmblem->setPixmap(Emblem());
    rightEmblem->setPixmap(Emblem());
    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);

    auto* head = new QHBoxLayout;
    head->addWidget(leftEmblem);
    // The stretch gives the spare width to the title and keeps the emblems at the edges.
    head->addWidget(titleLabel, 1);
    head->addWidget(rightEmblem);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(24, 18, 24, 18);
    lay->addLayout(head);
    lay->addWidget(programLabel);
    lay->addWidget(subjectLabel);
    lay->addWidget(versionLabel);
    lay->addSpacing(10);
    lay->addWidget(noteLabel);
    lay->addSpacing(10);
    lay->addWidget(okButton, 0, Qt::AlignHCenter);
    setMinimumWidth(560);
    connect(okButton, &QPushButton::clicked, this, [this] { OkClicked(); });
}

// Gives 101 positions: black copies from (450, 75) to (549, 174), one twip further right and down
// each time, then the yellow one at (550, 175). The yellow copy must stay last, since it is
// painted over the black trail that forms its shadow.
std::vector<AboutTitlePrint> AboutTitlePrints() {
    std::vector<AboutTitlePrint> prints;
    for (int k = 1; k <= 100; ++k) prints.push_back({449 + k, 74 + k, false});
    prints.push_back({550, 175, true});
    return prints;
}

AboutWindow::AboutWindow(QWidget* parent) : OneInstanceWindow<QWidget>(parent) {
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("About"));
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setBold(true);
    // DrawAboutTitle starts from this font, so the heading is bold and fixed-pitch as well.
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x80, 0xFF, 0xFF));  // light cyan
    setPalette(pal);
    setAutoFillBackground(true);
    versionLabel = new QLabel(this);
    versionLabel->setObjectName(QStringLiteral("versionLabel"));
    versionLabel->installEventFilter(this);
    // A twip is 1/1440 inch; at 96 dots per inch, 15 twips to the pixel, this gives 280 by 140
    // pixels.
    setFixedSize(TwipsToPixelsX(4200), TwipsToPixelsY(2100));
    versionLabel->move(TwipsToPixelsX(1300), TwipsToPixelsY(1250));
}

void AboutWindow::Load() {
    versionLabel->setText(QString::fromLatin1(VersionText));
    // No layout manages the label, so it has to be resized to its new text here.
    versionLabel->adjustSize();
    // Subtracting the window's own middle puts its centre, not its corner, at the centre of the
    // free screen area. Without a screen the move is skipped and the window is still shown.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
}

void AboutWindow::paintEvent(QPaintEvent* event) {
    OneInstanceWindow<QWidget>::paintEvent(event);
    QPainter painter(this);
    DrawAboutTitle(painter);
}

// Drawn on every paint, so the title stays when the window is uncovered.
void AboutWindow::DrawAboutTitle(QPainter& painter) {
    painter.save();
    QFont f = font();
    f.setPointSize(24);
    painter.setFont(f);
    // drawText takes the baseline, so the ascent is added to the top edge. At 15 twips to the
    // pixel, (450, 75) becomes x = 30 and y = 5 plus the ascent.
    const double ascent = QFontMetricsF(f, this).ascent();
    const double tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
    for (const AboutTitlePrint& print : AboutTitlePrints()) {
        painter.setPen(print.yellow ? QColor(255, 255, 0) : QColor(0, 0, 0));
        // The text position is the top left of the text.
        painter.drawText(QPointF(print.x / tx, print.y / ty + ascent), QStringLiteral("KORVENTA"));
    }
    painter.restore();
}

void AboutWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        close();
        // Returns without calling the base handler, which sees only the other buttons.
        return;
    }
    OneInstanceWindow<QWidget>::mouseReleaseEvent(event);
}

// A plain QLabel leaves mouse events unaccepted, and Qt would pass them on to the window, where a
// left release closes it.
bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
    // A click on the version label does not reach the window.
    if (watched == versionLabel &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease))
        return true;
    return OneInstanceWindow<QWidget>::eventFilter(watched, event);
}

}  // namespace korventa
