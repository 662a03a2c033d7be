#include "shell/ui/inputwindow.h"

#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/messagebox.h"
#include "platform/screen.h"
#include "shell/sunkenframe.h"
#include "shell/ui/listplacement.h"

namespace korventa {

namespace {

QLineEdit* MakeBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QRadioButton* MakeOption(QWidget* parent, const char* name, const QString& caption) {
    auto* opt = new QRadioButton(caption, parent);
    opt->setObjectName(QString::fromLatin1(name));
    return opt;
}

std::string Text(const QLineEdit* box) { return box->text().toStdString(); }

// Keeps control characters out of a box, whether typed, pasted or set by
// the program: a line break pasted into a name never reaches a file.
class NoControlCharacters : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override {
        const std::string before = input.toStdString();
        const std::string after = WithoutControlCharacters(before);
        if (after != before) {
            input = QString::fromStdString(after);
            pos = std::min(pos, static_cast<int>(input.size()));
        }
        return Acceptable;
    }
};

}  // namespace

QLabel* InputWindow::AddLabel(const char* name, const QString& caption) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setMargin(2);
    framedLabels_ << label;
    return label;
}

InputWindow::InputWindow(WindowServices& services, ListWindowLinks& links, const OptionValues& options, QWidget* parent)
    : OneInstanceWindow<QDialog>(parent), services_(services), links_(links), options_(options) {
    setObjectName(QStringLiteral("InputD"));
    setWindowTitle(QStringLiteral("Natal Input Data"));
    setSizeGripEnabled(false);

    txtName = MakeBox(this, "txtName");
    txtMonth = MakeBox(this, "txtMonth");
    txtDay = MakeBox(this, "txtDay");
    txtYear = MakeBox(this, "txtYear");
    txtBirthHour = MakeBox(this, "txtBirthHour");
    txtBirthMinute = MakeBox(this, "txtBirthMinute");
    txtTZ = MakeBox(this, "txtTZ");
    txtLongDeg = MakeBox(this, "txtLongDeg");
    txtLongMin = MakeBox(this, "txtLongMin");
    txtLatDeg = MakeBox(this, "txtLatDeg");
    txtLatMin = MakeBox(this, "txtLatMin");

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    struct Row {
        const char* label;
        QString caption;
        QLineEdit* box;
    };
    const Row rows[] = {
        {"lblName", QStringLiteral("Name"), txtName},
        {"lblMonth", QStringLiteral("Birth Month"), txtMonth},
        {"lblDay", QStringLiteral("Birth Day"), txtDay},
        {"lblYear", QStringLiteral("Birth Year"), txtYear},
        {"lblBirthHour", QStringLiteral("Birth Hour"), txtBirthHour},
        {"lblBirthMinute", QStringLiteral("Birth Minute"), txtBirthMinute},
        {"lblBirthTZ", QStringLiteral("Time Zone . . ."), txtTZ},
        {"lblLongDeg", QStringLiteral("Long Degrees"), txtLongDeg},
        {"lblLongMin", QStringLiteral("Long Minutes"), txtLongMin},
        {"lblLatDeg", QStringLiteral("Lat Degrees"), txtLatDeg},
        {"lblLatMin", QStringLiteral("Lat Minutes"), txtLatMin},
    };
    int r = 0;
    for (const Row& row : rows) {
        grid->addWidget(AddLabel(row.label, row.caption), r, 0);
        grid->addWidget(row.box, r, 1);
        ++r;
    }
    // Narrow enough that the Names window fits beside it on an 800 pixel screen.
    txtName->setMinimumWidth(200);
    for (QLineEdit* box : {txtMonth, txtDay, txtYear, txtBirthHour, txtBirthMinute, txtTZ, txtLongDeg,
                           txtLongMin, txtLatDeg, txtLatMin}) {
        box->setMaximumWidth(70);
        filtered_ << box;
    }
    auto* noControls = new NoControlCharacters(this);
    for (const Row& row : rows) {
        row.box->installEventFilter(this);
        row.box->setValidator(noControls);
    }

    auto makeFrame = [this](const char* name, const QString& caption, QRadioButton* a,
                            QRadioButton* b) {
        auto* frame = new QGroupBox(caption, this);
        frame->setObjectName(QString::fromLatin1(name));
        auto* lay = new QHBoxLayout(frame);
        lay->addWidget(a);
        lay->addWidget(b);
        return frame;
    };
    optAM = MakeOption(this, "optAM", QStringLiteral("AM"));
    optPM = MakeOption(this, "optPM", QStringLiteral("PM"));
    optEast = MakeOption(this, "optEast", QStringLiteral("E"));
    optWest = MakeOption(this, "optWest", QStringLiteral("W"));
    optNorth = MakeOption(this, "optNorth", QStringLiteral("N"));
    optSouth = MakeOption(this, "optSouth", QStringLiteral("S"));
    QGroupBox* frame1 = makeFrame("Frame1", QStringLiteral("Am/Pm"), optAM, optPM);
    QGroupBox* frame2 = makeFrame("Frame2", QStringLiteral("Ea/We"), optEast, optWest);
    QGroupBox* frame3 = makeFrame("Frame3", QStringLiteral("No/So"), optNorth, optSouth);
    optAM->setChecked(true);
    optWest->setChecked(true);
    optNorth->setChecked(true);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    cmdSave = new QPushButton(QStringLiteral("Save to disk"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setAutoDefault(false);
    cmdNow = new QPushButton(QStringLiteral("NOW"), this);
    cmdNow->setObjectName(QStringLiteral("cmdNow"));
    cmdNow->setAutoDefault(false);

    Label1 = AddLabel("Label1", QStringLiteral("TZ Help"));
    Label2 = AddLabel("Label2", QStringLiteral("Atlas"));
    for (QLabel* link : {Label1, Label2}) {
        link->setStyleSheet(QStringLiteral("color: red;"));
        link->setCursor(Qt::PointingHandCursor);
        link->setAlignment(Qt::AlignCenter);
        link->installEventFilter(this);
    }

    auto* right = new QVBoxLayout;
    right->addWidget(frame1);
    right->addWidget(frame2);
    right->addWidget(frame3);
    right->addSpacing(8);
    right->addWidget(cmdOK);
    right->addWidget(cmdSave);
    right->addWidget(cmdNow);
    right->addSpacing(8);
    auto* linkRow = new QHBoxLayout;
    linkRow->addWidget(Label1);
    linkRow->addWidget(Label2);
    right->addLayout(linkRow);
    right->addStretch(1);

    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(14, 14, 14, 14);
    top->setSpacing(18);
    top->addLayout(grid);
    top->addLayout(right);

    // Tab order: the eleven boxes, then the choices and buttons.
    QWidget* order[] = {txtName,  txtMonth,  txtDay,    txtYear,   txtBirthHour, txtBirthMinute,
                        txtTZ,    txtLongDeg, txtLongMin, txtLatDeg, txtLatMin,    optAM,
                        optPM,    optEast,   optWest,   optNorth,  optSouth,     cmdOK,
                        cmdSave,  cmdNow};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

    connect(txtBirthHour, &QLineEdit::textChanged, this, [this] { txtBirthHour_Change(); });
    connect(optEast, &QRadioButton::toggled, this, [this](bool on) {
        if (on) optEast_Click();
    });
    connect(optWest, &QRadioButton::toggled, this, [this](bool on) {
        if (on) optWest_Click();
    });
    // At the left screen edge, below the main window, so that the lists
    // opened from it can stand beside it.
    move(0, TwipsToPixelsY(1350));

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdNow, &QPushButton::clicked, this, [this] { cmdNow_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, &InputWindow::saveToDiskClicked);
}

void InputWindow::Form_Load() {
    cmdNow_Click();
    // An open Names window is only shown: it may be the one whose click is
    // loading this window. Lists already on the screen stay where they are,
    // under the user's pointer.
    listsShownBeforeLoad_ = ShownListWindows(services_.Windows());
    links_.ShowNamesWindow();
}

void InputWindow::cmdNow_Click() {
    QDateTime now = QDateTime::currentDateTime();
    FillPresentMoment(now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
                      now.time().minute());
}

void InputWindow::FillDateTime(int year, int month, int day, int hour, int minute) {
    txtMonth->setText(QString::number(month));
    txtDay->setText(QString::number(day));
    txtYear->setText(QString::number(year));
    txtBirthHour->setText(QString::number(hour));
    txtBirthMinute->setText(QString::number(minute));
    optAM->setChecked(true);
    if (hour >= 12) optPM->setChecked(true);
}

void InputWindow::FillPresentMoment(int year, int month, int day, int hour, int minute) {
    PresentMomentFill f = PresentMoment(options_, year, month, day, hour, minute);
    txtName->setText(QString::fromStdString(f.Name));
    FillDateTime(year, month, day, hour, minute);
    txtTZ->setText(QString::fromStdString(f.Zone));
    txtLongDeg->setText(QString::fromStdString(f.LongDeg));
    txtLongMin->setText(QString::fromStdString(f.LongMin));
    txtLatDeg->setText(QString::fromStdString(f.LatDeg));
    txtLatMin->setText(QString::fromStdString(f.LatMin));
    // Selecting a side runs its handler, which sets the zone's sign. An east
    // place already selected gets the sign all the same, so a second NOW
    // never leaves a positive zone beside E.
    if (f.East) {
        if (optEast->isChecked())
            optEast_Click();
        else
            optEast->setChecked(true);
    } else {
        optWest->setChecked(true);
    }
    if (f.South)
        optSouth->setChecked(true);
    else
        optNorth->setChecked(true);
}

void InputWindow::cmdOK_Click() {
    links_.CloseTimeZoneWindow();
    // The buffers are emptied by the calculation once the checks have passed.
    links_.CalculateChart();
}

NatalInputFields InputWindow::Fields() const {
    NatalInputFields f;
    f.txtName = Text(txtName);
    f.txtMonth = Text(txtMonth);
    f.txtDay = Text(txtDay);
    f.txtYear = Text(txtYear);
    f.txtBirthHour = Text(txtBirthHour);
    f.txtBirthMinute = Text(txtBirthMinute);
    f.txtTZ = Text(txtTZ);
    f.txtLongDeg = Text(txtLongDeg);
    f.txtLongMin = Text(txtLongMin);
    f.txtLatDeg = Text(txtLatDeg);
    f.txtLatMin = Text(txtLatMin);
    f.optAM = optAM->isChecked();
    f.optEast = optEast->isChecked();
    f.optSouth = optSouth->isChecked();
    return f;
}

InputFields InputWindow::Texts() const {
    InputFields f;
    f.Name = Text(txtName);
    f.Month = Text(txtMonth);
    f.Day = Text(txtDay);
    f.Year = Text(txtYear);
    f.Hour = Text(txtBirthHour);
    f.Minute = Text(txtBirthMinute);
    f.AM = optAM->isChecked();
    f.Zone = Text(txtTZ);
    f.LongDeg = Text(txtLongDeg);
    f.LongMin = Text(txtLongMin);
    f.West = !optEast->isChecked();
    f.LatDeg = Text(txtLatDeg);
    f.LatMin = Text(txtLatMin);
    f.North = !optSouth->isChecked();
    return f;
}

void InputWindow::Apply(const InputFill& fill) {
    auto set = [](QLineEdit* box, const std::optional<std::string>& v) {
        if (v) box->setText(QString::fromStdString(*v));
    };
    set(txtName, fill.Name);
    set(txtMonth, fill.Month);
    set(txtDay, fill.Day);
    set(txtYear, fill.Year);
    set(txtBirthHour, fill.Hour);
    set(txtBirthMinute, fill.Minute);
    if (fill.AM) (*fill.AM ? optAM : optPM)->setChecked(true);
    if (fill.East) (*fill.East ? optEast : optWest)->setChecked(true);
    set(txtLongDeg, fill.LongDeg);
    set(txtLongMin, fill.LongMin);
    if (fill.South) (*fill.South ? optSouth : optNorth)->setChecked(true);
    set(txtLatDeg, fill.LatDeg);
    set(txtLatMin, fill.LatMin);
    set(txtTZ, fill.Zone);
}

void InputWindow::txtBirthHour_Change() {
    HourConversion c = ConvertBirthHour(Text(txtBirthHour));
    switch (c.kind) {
        case HourConversion::Empty:
            services_.Messages().Show(EmptyHourMessage, MsgIcon::Information, MsgButtons::Ok, "Warning!");
            break;
        case HourConversion::NotNumber:
            services_.Messages().Show(TypingTooFastMessage, MsgIcon::Information, MsgButtons::Ok, "Warning!");
            txtBirthHour->selectAll();
            break;
        case HourConversion::Replace:
            if (c.selectPM) optPM->setChecked(true);
            txtBirthHour->setText(QString::fromStdString(c.text));
            break;
        case HourConversion::Keep:
            break;
    }
}

void InputWindow::optEast_Click() {
    txtTZ->setText(QString::fromStdString(ZoneTextForSide(Text(txtTZ), true)));
}

void InputWindow::optWest_Click() {
    txtTZ->setText(QString::fromStdString(ZoneTextForSide(Text(txtTZ), false)));
}

bool InputWindow::eventFilter(QObject* watched, QEvent* event) {
    if (auto* box = qobject_cast<QLineEdit*>(watched)) {
        if (event->type() == QEvent::FocusIn) {
            // Typing replaces the whole text; a mouse click would undo an
            // immediate selection, so it waits for the click to finish.
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        } else if (event->type() == QEvent::KeyPress && filtered_.contains(box)) {
            auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            // Delete arrives as character 127 on some platforms; like the
            // arrow keys it edits and is never typed.
            if (text.size() == 1 && text.at(0).unicode() >= 32 && text.at(0).unicode() != 127) {
                if (!AcceptInputKey(text.at(0).unicode(), box == txtTZ)) return true;
            } else if (text.size() > 1) {
                return true;
            }
        }
    } else if (watched == Label1 || watched == Label2) {
        if (event->type() == QEvent::MouseButtonRelease) {
            if (watched == Label1)
                emit tzHelpClicked();
            else
                emit atlasClicked();
            return true;
        }
    }
    return OneInstanceWindow<QDialog>::eventFilter(watched, event);
}

void InputWindow::paintEvent(QPaintEvent* event) {
    OneInstanceWindow<QDialog>::paintEvent(event);
    QPainter painter(this);
    const double tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
    const auto px = static_cast<int32_t>(std::lround(tx));
    const auto py = static_cast<int32_t>(std::lround(ty));
    for (QLabel* label : framedLabels_) {
        const QRect g = label->geometry();
        FrameRect rect = ControlFrameRect(
            static_cast<int32_t>(std::lround(g.x() * tx)), static_cast<int32_t>(std::lround(g.y() * ty)),
            static_cast<int32_t>(std::lround(g.width() * tx)),
            static_cast<int32_t>(std::lround(g.height() * ty)));
        for (const FrameLine& l : SunkenBorderLines(rect, px, py)) {
            painter.setPen(QColor::fromRgb(static_cast<QRgb>(l.color)));
            painter.drawLine(QPointF(l.x1 / tx, l.y1 / ty), QPointF(l.x2 / tx, l.y2 / ty));
        }
    }
}

void InputWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        services_.ActivateMainWindow();
        return;
    }
    OneInstanceWindow<QDialog>::mouseReleaseEvent(event);
}

void InputWindow::PlaceOnFirstShow() {
    OneInstanceWindow<QDialog>::PlaceOnFirstShow();
    PlaceListsBesideInputWindow(services_.Windows(), listsShownBeforeLoad_);
    listsShownBeforeLoad_.clear();
}

void InputWindow::keyPressEvent(QKeyEvent* event) {
    // The window stays open on Esc; it is closed only by its close box.
    if (event->key() == Qt::Key_Escape) return;
    OneInstanceWindow<QDialog>::keyPressEvent(event);
}

}  // namespace korventa
