/*
 * Builds the birth data window and keeps its controls consistent, whether the user types or the
 * program fills them. Texts pass through a shared validator, typed keys through the event filter,
 * and changes of the hour or of east/west run handlers that may rewrite a box or select a button.
 * Because setting a control from code runs the same handlers, the filling methods depend on their
 * order of steps. Form reads the controls back as they stand. Load has to run before the first
 * showing, since it records which lists were already open for the placement that follows.
 */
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

#include "platform/messagebox.h"
#include "platform/screen.h"
#include "shell/ui/listplacement.h"
#include "widgets/frames.h"

namespace korventa {

namespace {

// The parent owns the box, so nothing here deletes it.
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
    // Corrects the text in place and accepts it, so an empty or half-typed box is never refused
    // here. The cursor position is cut back to the new length, because the corrected text may be
    // shorter than the position Qt passed in.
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
    // paintEvent draws a frame around each label in this list, so the two links get one just like
    // the captions.
    framedLabels_ << label;
    return label;
}

InputWindow::InputWindow(WindowServices& services, ListWindowLinks& links, const OptionValues& options, QWidget* parent)
    : OneInstanceWindow<QDialog>(parent), services_(services), links_(links), options_(options) {
    setObjectName(QStringLiteral("InputD"));
    setWindowTitle(QStringLiteral("Natal Input Data"));
    setSizeGripEnabled(false);

    nameBox = MakeBox(this, "nameBox");
    monthBox = MakeBox(this, "monthBox");
    dayBox = MakeBox(this, "dayBox");
    yearBox = MakeBox(this, "yearBox");
    hourBox = MakeBox(this, "hourBox");
    minuteBox = MakeBox(this, "minuteBox");
    zoneBox = MakeBox(this, "zoneBox");
    longitudeDegrees = MakeBox(this, "longitudeDegrees");
    longitudeMinutes = MakeBox(this, "longitudeMinutes");
    latitudeDegrees = MakeBox(this, "latitudeDegrees");
    latitudeMinutes = MakeBox(this, "latitudeMinutes");

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    struct Row {
        const char* label;
        QString caption;
        QLineEdit* box;
    };
    // One table drives the grid, the event filter and the validator. The position in the table is
    // the grid row, and a box added here gets the last two as well, but not the key check, which
    // needs an entry in filtered_.
    const Row rows[] = {
        {"lblName", QStringLiteral("Name"), nameBox},
        {"lblMonth", QStringLiteral("Birth Month"), monthBox},
        {"lblDay", QStringLiteral("Birth Day"), dayBox},
        {"lblYear", QStringLiteral("Birth Year"), yearBox},
        {"lblBirthHour", QStringLiteral("Birth Hour"), hourBox},
        {"lblBirthMinute", QStringLiteral("Birth Minute"), minuteBox},
        {"lblBirthTZ", QStringLiteral("Time Zone . . ."), zoneBox},
        {"lblLongDeg", QStringLiteral("Long Degrees"), longitudeDegrees},
        {"lblLongMin", QStringLiteral("Long Minutes"), longitudeMinutes},
        {"lblLatDeg", QStringLiteral("Lat Degrees"), latitudeDegrees},
        {"lblLatMin", QStringLiteral("Lat Minutes"), latitudeMinutes},
    };
    int r = 0;
    for (const Row& row : rows) {
        grid->addWidget(AddLabel(row.label, row.caption), r, 0);
        grid->addWidget(row.box, r, 1);
        ++r;
    }
    // Narrow enough that the Names window fits beside it on an 800 pixel screen.
    nameBox->setMinimumWidth(200);
    // The ten boxes besides the name. Being in filtered_ makes eventFilter test their keys with
    // AcceptInputKey, while the name box takes any printable character.
    for (QLineEdit* box : {monthBox, dayBox, yearBox, hourBox, minuteBox, zoneBox, longitudeDegrees,
                           longitudeMinutes, latitudeDegrees, latitudeMinutes}) {
        box->setMaximumWidth(70);
        filtered_ << box;
    }
    // One validator serves all eleven boxes, since it keeps no state between calls; the window
    // owns it.
    auto* noControls = new NoControlCharacters(this);
    for (const Row& row : rows) {
        row.box->installEventFilter(this);
        row.box->setValidator(noControls);
    }

    auto makeFrame = [this](const char* name, const QString& caption, QRadioButton* a,
                            QRadioButton* b) {
        auto* frame = new QGroupBox(caption, this);
        frame->setObjectName(QString::fromLatin1(name));
        // The layout moves both buttons from the window into the frame. Radio buttons exclude one
        // another among children of the same parent, so this is what makes three separate pairs
        // out of six buttons.
        auto* lay = new QHBoxLayout(frame);
        lay->addWidget(a);
        lay->addWidget(b);
        return frame;
    };
    amButton = MakeOption(this, "amButton", QStringLiteral("AM"));
    pmButton = MakeOption(this, "pmButton", QStringLiteral("PM"));
    eastButton = MakeOption(this, "eastButton", QStringLiteral("E"));
    westButton = MakeOption(this, "westButton", QStringLiteral("W"));
    northButton = MakeOption(this, "northButton", QStringLiteral("N"));
    southButton = MakeOption(this, "southButton", QStringLiteral("S"));
    QGroupBox* frame1 = makeFrame("Frame1", QStringLiteral("Am/Pm"), amButton, pmButton);
    QGroupBox* frame2 = makeFrame("Frame2", QStringLiteral("Ea/We"), eastButton, westButton);
    QGroupBox* frame3 = makeFrame("Frame3", QStringLiteral("No/So"), northButton, southButton);
    // Checked only after the frames have taken their buttons: while all six shared one parent,
    // each of these calls would have switched off the one before. The handlers are not connected
    // yet, so no zone text is touched.
    amButton->setChecked(true);
    westButton->setChecked(true);
    northButton->setChecked(true);

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    // Enter means OK even when "Save to disk" or NOW has the focus, because those two are barred
    // from becoming the default button.
    okButton->setDefault(true);
    okButton->setAutoDefault(true);
    saveButton = new QPushButton(QStringLiteral("Save to disk"), this);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    saveButton->setAutoDefault(false);
    nowButton = new QPushButton(QStringLiteral("NOW"), this);
    nowButton->setObjectName(QStringLiteral("nowButton"));
    nowButton->setAutoDefault(false);

    zoneHelpLink = AddLabel("zoneHelpLink", QStringLiteral("TZ Help"));
    atlasLink = AddLabel("atlasLink", QStringLiteral("Atlas"));
    for (QLabel* link : {zoneHelpLink, atlasLink}) {
        link->setStyleSheet(QStringLiteral("color: red;"));
        link->setCursor(Qt::PointingHandCursor);
        link->setAlignment(Qt::AlignCenter);
        // A QLabel has no clicked signal, so eventFilter watches for the mouse release on the two
        // links.
        link->installEventFilter(this);
    }

    auto* right = new QVBoxLayout;
    right->addWidget(frame1);
    right->addWidget(frame2);
    right->addWidget(frame3);
    right->addSpacing(8);
    right->addWidget(okButton);
    right->addWidget(saveButton);
    right->addWidget(nowButton);
    right->addSpacing(8);
    auto* linkRow = new QHBoxLayout;
    linkRow->addWidget(zoneHelpLink);
    linkRow->addWidget(atlasLink);
    right->addLayout(linkRow);
    right->addStretch(1);

    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(14, 14, 14, 14);
    top->setSpacing(18);
    top->addLayout(grid);
    top->addLayout(right);

    // Tab order: the eleven boxes, then the choices and buttons.
    QWidget* order[] = {nameBox,  monthBox,  dayBox,    yearBox,   hourBox, minuteBox,
                        zoneBox,    longitudeDegrees, longitudeMinutes, latitudeDegrees, latitudeMinutes,    amButton,
                        pmButton,    eastButton,   westButton,   northButton,  southButton,     okButton,
                        saveButton,  nowButton};
    // Chains neighbours pair by pair from the front: 20 controls give 19 calls, the last one
    // linking saveButton to nowButton. The bound i + 1 keeps order[i + 1] inside the array.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

    // Runs for typed text and for setText alike, so filling the hour from code also passes through
    // the conversion.
    connect(hourBox, &QLineEdit::textChanged, this, [this] { HourChanged(); });
    // Choosing the other side toggles both buttons, one on and one off; testing `on` lets only the
    // newly selected side act. Setting a button that is already checked emits nothing.
    connect(eastButton, &QRadioButton::toggled, this, [this](bool on) {
        if (on) EastClicked();
    });
    connect(westButton, &QRadioButton::toggled, this, [this](bool on) {
        if (on) WestClicked();
    });
    // At the left screen edge, below the main window, so that the lists
    // opened from it can stand beside it.
    move(0, TwipsToPixelsY(1350));

    connect(okButton, &QPushButton::clicked, this, [this] { OkClicked(); });
    connect(nowButton, &QPushButton::clicked, this, [this] { NowClicked(); });
    connect(saveButton, &QPushButton::clicked, this, &InputWindow::saveToDiskClicked);
}

void InputWindow::Load() {
    NowClicked();
    // An open Names window is only shown: it may be the one whose click is
    // loading this window. Lists already on the screen stay where they are,
    // under the user's pointer.
    listsShownBeforeLoad_ = ShownListWindows(services_.Windows());
    // Must follow the record taken above. In the other order a Names window opened here would
    // count as one already on the screen and would be left where it is.
    links_.ShowNamesWindow();
}

void InputWindow::NowClicked() {
    // Date and time come from a single reading of the clock; two readings around midnight could
    // combine the old day with the new hour.
    const QDateTime now = QDateTime::currentDateTime();
    FillPresentMoment(now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
                      now.time().minute());
}

void InputWindow::RefreshPresentMoment() {
    // The name "Now" marks a form that still stands for the present moment. Under any other text
    // the boxes are left alone, so a person's data is not overwritten; even for "Now" only date
    // and time are renewed.
    if (nameBox->text() != QStringLiteral("Now")) return;
    const QDateTime now = QDateTime::currentDateTime();
    FillDateTime(now.date().year(), now.date().month(), now.date().day(), now.time().hour(), now.time().minute());
}

void InputWindow::FillDateTime(int year, int month, int day, int hour, int minute) {
    monthBox->setText(QString::number(month));
    dayBox->setText(QString::number(day));
    yearBox->setText(QString::number(year));
    // Takes an hour from 0 to 23. A changed text runs HourChanged at once, which may replace it
    // and select PM.
    hourBox->setText(QString::number(hour));
    minuteBox->setText(QString::number(minute));
    // Set after the hour box because HourChanged can select PM but never goes back to AM. The hour
    // passed in has the last word: 0 and 9 give AM, 12 and 15 give PM, whatever was selected
    // before.
    amButton->setChecked(true);
    if (hour >= 12) pmButton->setChecked(true);
}

void InputWindow::FillPresentMoment(int year, int month, int day, int hour, int minute) {
    InputForm f = PresentMoment(options_, year, month, day, hour, minute);
    nameBox->setText(QString::fromStdString(f.Name));
    FillDateTime(year, month, day, hour, minute);
    // Has to be in the box before a side is chosen below, since the side handlers rewrite the text
    // they find there.
    zoneBox->setText(QString::fromStdString(f.Zone));
    longitudeDegrees->setText(QString::fromStdString(f.LongDeg));
    longitudeMinutes->setText(QString::fromStdString(f.LongMin));
    latitudeDegrees->setText(QString::fromStdString(f.LatDeg));
    latitudeMinutes->setText(QString::fromStdString(f.LatMin));
    // Selecting a side runs its handler, which sets the zone's sign. An east
    // place already selected gets the sign all the same, so a second NOW
    // never leaves a positive zone beside E.
    if (f.East) {
        if (eastButton->isChecked())
            EastClicked();
        else
            eastButton->setChecked(true);
    } else {
        westButton->setChecked(true);
    }
    if (f.South)
        southButton->setChecked(true);
    else
        northButton->setChecked(true);
}

void InputWindow::OkClicked() {
    // Nothing is checked here; the texts go to the calculation as they stand.
    links_.CloseTimeZoneWindow();
    // The buffers are emptied by the calculation once the checks have passed.
    links_.CalculateChart();
}

// Takes the texts as they are, without trimming or range checks, so a caller must be ready for
// empty boxes and for text that is no number.
InputForm InputWindow::Form() const {
    InputForm f;
    f.Name = Text(nameBox);
    f.Month = Text(monthBox);
    f.Day = Text(dayBox);
    f.Year = Text(yearBox);
    f.Hour = Text(hourBox);
    f.Minute = Text(minuteBox);
    // AM and PM exclude each other, so reading one button is enough.
    f.PM = !amButton->isChecked();
    f.Zone = Text(zoneBox);
    f.LongDeg = Text(longitudeDegrees);
    f.LongMin = Text(longitudeMinutes);
    f.East = eastButton->isChecked();
    f.LatDeg = Text(latitudeDegrees);
    f.LatMin = Text(latitudeMinutes);
    f.South = southButton->isChecked();
    return f;
}

// AtlasLink passes false when an exchange begins and true when it ends.
void InputWindow::EnableAtlasLink(bool enabled) { atlasLink->setEnabled(enabled); }

// A field without a value leaves its control as it is, whereas a present but empty text clears the
// box.
void InputWindow::Apply(const InputFormFill& fill) {
    auto set = [](QLineEdit* box, const std::optional<std::string>& v) {
        if (v) box->setText(QString::fromStdString(*v));
    };
    set(nameBox, fill.Name);
    set(monthBox, fill.Month);
    set(dayBox, fill.Day);
    set(yearBox, fill.Year);
    set(hourBox, fill.Hour);
    set(minuteBox, fill.Minute);
    // Follows the hour, whose handler may have selected PM by itself; a stored choice overrides
    // that, and without one the handler's choice stands.
    if (fill.PM) (*fill.PM ? pmButton : amButton)->setChecked(true);
    // The zone text is set last, at the end of this method, because selecting another side
    // rewrites the zone box. Were the zone set first, this line could change the sign of a stored
    // zone.
    if (fill.East) (*fill.East ? eastButton : westButton)->setChecked(true);
    set(longitudeDegrees, fill.LongDeg);
    set(longitudeMinutes, fill.LongMin);
    if (fill.South) (*fill.South ? southButton : northButton)->setChecked(true);
    set(latitudeDegrees, fill.LatDeg);
    set(latitudeMinutes, fill.LatMin);
    set(zoneBox, fill.Zone);
}

void InputWindow::HourChanged() {
    // The text is judged after each change, so the intermediate states of typing and deleting come
    // through here too.
    HourConversion c = ConvertBirthHour(Text(hourBox));
    switch (c.kind) {
        case HourConversion::Empty:
            services_.Messages().Show(EmptyHourMessage, MsgIcon::Information, MsgButtons::Ok, "Warning!");
            break;
        case HourConversion::NotNumber:
            services_.Messages().Show(TypingTooFastMessage, MsgIcon::Information, MsgButtons::Ok, "Warning!");
            // With the whole text selected, the next key typed replaces the entry that is no
            // number.
            hourBox->selectAll();
            break;
        case HourConversion::Replace:
            if (c.selectPM) pmButton->setChecked(true);
            // Changes the text and so calls this method again from within. The nested call ends
            // the chain only if the conversion keeps its own result or returns the same text,
            // which emits no further signal; a change to ConvertBirthHour must preserve that.
            hourBox->setText(QString::fromStdString(c.text));
            break;
        case HourConversion::Keep:
            break;
    }
}

void InputWindow::EastClicked() {
    // Works on whatever the zone box holds at this moment. Besides the button, FillPresentMoment
    // calls it directly when E is already selected and no toggle would come.
    zoneBox->setText(QString::fromStdString(ZoneTextForSide(Text(zoneBox), true)));
}

void InputWindow::WestClicked() {
    zoneBox->setText(QString::fromStdString(ZoneTextForSide(Text(zoneBox), false)));
}

bool InputWindow::eventFilter(QObject* watched, QEvent* event) {
    if (auto* box = qobject_cast<QLineEdit*>(watched)) {
        if (event->type() == QEvent::FocusIn) {
            // Typing replaces the whole text; a mouse click would undo an
            // immediate selection, so it waits for the click to finish.
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        } else if (event->type() == QEvent::KeyPress && filtered_.contains(box)) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Keys without text, such as the arrows, and control characters pass untested:
            // Backspace arrives as 8, below the limit of 32, while the digit 7 arrives as 55 and
            // is tested.
            const QString text = key->text();
            // Delete arrives as character 127 on some platforms; like the
            // arrow keys it edits and is never typed.
            if (text.size() == 1 && text.at(0).unicode() >= 32 && text.at(0).unicode() != 127) {
                // Returning true swallows the refused key before the box sees it. The zone box
                // alone is tested with the second argument true.
                if (!AcceptInputKey(text.at(0).unicode(), box == zoneBox)) return true;
            } else if (text.size() > 1) {
                // AcceptInputKey judges a single character, so a key that brings several is
                // refused as a whole.
                return true;
            }
        }
    } else if (watched == zoneHelpLink || watched == atlasLink) {
        if (event->type() == QEvent::MouseButtonRelease) {
            if (watched == zoneHelpLink)
                emit tzHelpClicked();
            else
                emit atlasClicked();
            // The release is used up here. Passed on, it could travel from the label to the
            // window, where a right click activates the main window.
            return true;
        }
    }
    return OneInstanceWindow<QDialog>::eventFilter(watched, event);
}

void InputWindow::paintEvent(QPaintEvent* event) {
    OneInstanceWindow<QDialog>::paintEvent(event);
    // Painted after the base class, so the dialog's own painting does not cover the frames.
    QPainter painter(this);
    for (QLabel* label : framedLabels_) DrawControlFrame(painter, label);
}

void InputWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        services_.ActivateMainWindow();
        return;
    }
    OneInstanceWindow<QDialog>::mouseReleaseEvent(event);
}

void InputWindow::PlaceOnFirstShow() {
    // This window takes its own place first, because the lists are then arranged relative to it.
    OneInstanceWindow<QDialog>::PlaceOnFirstShow();
    PlaceListsBesideInputWindow(services_.Windows(), listsShownBeforeLoad_);
    // The record serves a single placement and is dropped once used.
    listsShownBeforeLoad_.clear();
}

void InputWindow::keyPressEvent(QKeyEvent* event) {
    // The window stays open on Esc; it is closed only by its close box.
    if (event->key() == Qt::Key_Escape) return;
    OneInstanceWindow<QDialog>::keyPressEvent(event);
}

}  // namespace korventa
