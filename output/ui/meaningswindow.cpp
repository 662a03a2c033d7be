/*
 * Lets the user pick one option in each of five groups and looks up the interpretation for them.
 * The picks live in selection_, not in the radio buttons: focus, clicks and double clicks write an
 * option's index there, and Lookup goes by that alone. Each radio button carries its group number
 * and index as properties, so one event filter serves all groups. Load has to follow construction,
 * since it sets the default picks and checks the matching buttons. Services and paths are held by
 * reference and have to outlive the window.
 */
#include "output/ui/meaningswindow.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>

#include "output/ui/buttons.h"
#include "platform/busycursor.h"
#include "platform/messagebox.h"

namespace korventa {

namespace {

// The keys that OptionFrame writes and eventFilter reads. The groups are 1 sign, 2 house, 3
// planet, 4 aspect and 5 second planet; the numbers passed in the constructor and the switches in
// eventFilter have to agree.
constexpr const char* GroupProperty = "meaningsGroup";
constexpr const char* IndexProperty = "meaningsIndex";

// A frame of option buttons laid out in columns of at most `perColumn`.
template <std::size_t N, std::size_t M>
QGroupBox* OptionFrame(QWidget* parent, const char* role, const char* title,
                       const std::array<const char*, M>& captions, std::array<QRadioButton*, N>& buttons,
                       int group, int perColumn) {
    // One caption for each button: a change in the size of just one array stops the build.
    static_assert(N == M);
    auto* frame = new QGroupBox(QString::fromLatin1(title), parent);
    frame->setObjectName(QString::fromLatin1(role) + QStringLiteral("Frame"));
    auto* grid = new QGridLayout(frame);
    for (std::size_t i = 0; i < N; ++i) {
        // The frame as parent keeps the choice exclusive within the group, since Qt unchecks only
        // sibling radio buttons.
        auto* b = new QRadioButton(QString::fromLatin1(captions[i]), frame);
        // Named by the group and the place: "sign0", "secondPlanet8".
        b->setObjectName(QString::fromLatin1(role) + QString::number(i));
        b->setProperty(GroupProperty, group);
        b->setProperty(IndexProperty, static_cast<int>(i));
        // Fills downwards, then to the right: with six to a column, option 7 lands in row 7 % 6 =
        // 1 and column 7 / 6 = 1.
        grid->addWidget(b, static_cast<int>(i) % perColumn, static_cast<int>(i) / perColumn);
        buttons[i] = b;
    }
    return frame;
}

}  // namespace

MeaningsWindow::MeaningsWindow(WindowServices& services, const FilePaths& paths, QWidget* parent)
    : OneInstanceWindow<QWidget>(parent), services_(services), paths_(paths) {
    setObjectName(QStringLiteral("MEANINGS"));
    setWindowTitle(QStringLiteral("KORVENTA MEANINGS"));

    signFrame = OptionFrame(this, "sign", "Sign/Asc Sign", MeaningSignCaptions, signChoices, 1, 6);
    houseFrame = OptionFrame(this, "house", "Houses", MeaningHouseCaptions, houseChoices, 2, 6);
    planetFrame = OptionFrame(this, "planet", "Planets", MeaningPlanetCaptions, planetChoices, 3, 9);
    aspectFrame = OptionFrame(this, "aspect", "Aspects", MeaningAspectCaptions, aspectChoices, 4, 3);
    secondPlanetFrame = OptionFrame(this, "secondPlanet", "2nd Planet", MeaningPlanetCaptions, secondPlanetChoices, 5, 9);

    signButton = MakeButton(this, "signButton", "Planet in &sign");
    houseButton = MakeButton(this, "houseButton", "Planet &house");
    risingSignButton = MakeButton(this, "risingSignButton", "&Rising sign");
    aspectsButton = MakeButton(this, "aspectsButton", "&Aspects");
    helpButton = MakeButton(this, "helpButton", "Hel&p");

    auto* frames = new QHBoxLayout;
    auto* signsAndHouses = new QVBoxLayout;
    signsAndHouses->addWidget(signFrame);
    signsAndHouses->addWidget(houseFrame);
    frames->addLayout(signsAndHouses);
    frames->addWidget(planetFrame);
    auto* aspects = new QVBoxLayout;
    aspects->addWidget(aspectFrame);
    aspects->addStretch();
    frames->addLayout(aspects);
    frames->addWidget(secondPlanetFrame);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {signButton, houseButton, risingSignButton, aspectsButton, helpButton}) buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(buttons);

    // A click focuses the option it checks; the click itself also counts, for
    // the window that is not the active one.
    auto watch = [this](auto& group, auto gotFocus) {
        // The lambda is generic because the arrays differ in length; i is captured by value so
        // that each button passes its own index.
        for (std::size_t i = 0; i < group.size(); ++i) {
            group[i]->installEventFilter(this);
            connect(group[i], &QRadioButton::clicked, this,
                    [this, gotFocus, i] { (this->*gotFocus)(static_cast<int>(i)); });
        }
    };
    watch(signChoices, &MeaningsWindow::PickSign);
    watch(houseChoices, &MeaningsWindow::PickHouse);
    watch(planetChoices, &MeaningsWindow::PickPlanet);
    watch(aspectChoices, &MeaningsWindow::PickAspect);
    watch(secondPlanetChoices, &MeaningsWindow::PickSecondPlanet);

    connect(signButton, &QPushButton::clicked, this, [this] { SignsClicked(); });
    connect(houseButton, &QPushButton::clicked, this, [this] { HousesClicked(); });
    connect(risingSignButton, &QPushButton::clicked, this, [this] { RisingSignClicked(); });
    connect(aspectsButton, &QPushButton::clicked, this, [this] { AspectsClicked(); });
    connect(helpButton, &QPushButton::clicked, this, [this] { ShowHints(); });
}

void MeaningsWindow::Load() {
    // Goes back to the default picks before checking their buttons. setChecked sends no clicked
    // signal, so selection_ has to be set here and not through the buttons. The defaults must be
    // valid indexes into the arrays.
    selection_ = MeaningsSelection{};
    signChoices[static_cast<std::size_t>(selection_.MeanSign)]->setChecked(true);
    houseChoices[static_cast<std::size_t>(selection_.MeanHouse)]->setChecked(true);
    planetChoices[static_cast<std::size_t>(selection_.MeanPlanet)]->setChecked(true);
    aspectChoices[static_cast<std::size_t>(selection_.MeanAspect)]->setChecked(true);
    secondPlanetChoices[static_cast<std::size_t>(selection_.MeanPlanet2)]->setChecked(true);
    show();
}

// Focus only records the pick and lets the event go on to the button. A double click in the sign,
// house or aspect group also starts the lookup and is swallowed; in the two planet groups it is
// passed on after the option is checked and focused.
bool MeaningsWindow::eventFilter(QObject* watched, QEvent* event) {
    const QVariant group = watched->property(GroupProperty);
    if (group.isValid() && (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonDblClick)) {
        const int index = watched->property(IndexProperty).toInt();
        if (event->type() == QEvent::FocusIn) {
            switch (group.toInt()) {
                case 1: PickSign(index); break;
                case 2: PickHouse(index); break;
                case 3: PickPlanet(index); break;
                case 4: PickAspect(index); break;
                case 5: PickSecondPlanet(index); break;
            }
        } else {
            // The option double-clicked is the checked one with the focus.
            auto* option = static_cast<QRadioButton*>(watched);
            option->setChecked(true);
            option->setFocus();
            // setFocus sends no FocusIn to an option that already has the focus, so the pick is
            // stored directly before the lookup reads it.
            switch (group.toInt()) {
                case 1: PickSign(index); break;
                case 2: PickHouse(index); break;
                case 4: PickAspect(index); break;
            }
            switch (group.toInt()) {
                // A double-clicked sign looks up the rising sign; the planet in that sign needs
                // signButton.
                case 1: SignDoubleClicked(); return true;
                case 2: HouseDoubleClicked(); return true;
                case 4: AspectDoubleClicked(); return true;
            }
        }
    }
    return OneInstanceWindow<QWidget>::eventFilter(watched, event);
}

void MeaningsWindow::Lookup(MeaningKind kind) {
    // A refusal is only a message: no hourglass behind it.
    std::optional<BusyCursor> busy;
    // The optional starts empty, so a busy cursor exists only when MeaningRefusal finds nothing to
    // refuse. ShowMeaning runs in both cases.
    if (!MeaningRefusal(kind, selection_)) busy.emplace();
    DataOutput out = services_.DataWindowOutput();
    ShowMeaning(kind, selection_, paths_.InterpsDir, out);
}

void MeaningsWindow::SignsClicked() { Lookup(MeaningKind::PlanetInSign); }
void MeaningsWindow::HousesClicked() { Lookup(MeaningKind::PlanetInHouse); }
void MeaningsWindow::RisingSignClicked() { Lookup(MeaningKind::RisingSign); }
void MeaningsWindow::AspectsClicked() { Lookup(MeaningKind::Aspect); }

void MeaningsWindow::ShowHints() {
    services_.Messages().Show(MeaningsHintsText(), MsgIcon::Information, MsgButtons::Ok, MeaningsHintsTitle);
}

MeaningsWindow* OpenMeaningsWindow(WindowServices& services, const FilePaths& paths) {
    // Unloading first makes GetOrCreate run the factory, and with it Load; an open window would
    // otherwise keep its old picks.
    services.Windows().Unload<MeaningsWindow>();
    return services.Windows().GetOrCreate<MeaningsWindow>([&] {
        auto* w = new MeaningsWindow(services, paths);
        w->Load();
        return w;
    });
}

void CloseMeaningsWindow(WindowRegistry& windows) { windows.Unload<MeaningsWindow>(); }

}  // namespace korventa
