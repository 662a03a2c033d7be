/*
 * Shows keyword texts in the Data window, one file per choice. A pick in a list or a button click
 * is turned into a file name, and all of these paths end in ShowFile, which takes the file from
 * the interpretation folder. The constructor builds and connects the widgets but the lists stay
 * empty until Load, so OpenKeywordSystemWindow runs both. The window keeps references to the
 * services, paths and report store, which have to outlive it.
 */
#include "output/ui/keywordsystemwindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "output/ui/buttons.h"
#include "platform/busycursor.h"

namespace korventa {

namespace {

QComboBox* List(QWidget* parent, const char* name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    return combo;
}

// Refills a list from a fixed array; clearing first lets it run again without doubling the items.
// Selecting the first item sends no activated signal, so filling a list shows no file.
template <std::size_t N>
void Fill(QComboBox* combo, const std::array<const char*, N>& items) {
    combo->clear();
    for (const char* item : items) combo->addItem(QString::fromLatin1(item));
    combo->setCurrentIndex(0);
    combo->setMaxVisibleItems(static_cast<int>(N));
}

}  // namespace

KeywordSystemWindow::KeywordSystemWindow(WindowServices& services, FilePaths& paths, ReportStore& report, QWidget* parent)
    : OneInstanceWindow<QWidget>(parent), services_(services), paths_(paths), report_(report) {
    setObjectName(QStringLiteral("KW_SYSTM"));
    setWindowTitle(QStringLiteral("Keyword System of Analysis"));

    introButton = MakeButton(this, "introButton", KeywordButtonCaption(KeywordButton::Intro));
    stepsButton = MakeButton(this, "stepsButton", KeywordButtonCaption(KeywordButton::Steps));
    keyButton = MakeButton(this, "keyButton", KeywordButtonCaption(KeywordButton::Key));
    generalButton = MakeButton(this, "generalButton", KeywordButtonCaption(KeywordButton::General));
    exampleButton = MakeButton(this, "exampleButton", KeywordButtonCaption(KeywordButton::Example));
    summaryButton = MakeButton(this, "summaryButton", KeywordButtonCaption(KeywordButton::Summary));
    aspectsButton = MakeButton(this, "aspectsButton", KeywordButtonCaption(KeywordButton::Aspects));
    quitButton = MakeButton(this, "quitButton", "Quit");
    signList = List(this, "signList");
    houseList = List(this, "houseList");
    planetList = List(this, "planetList");
    // The layout takes the member pointers as they are, so the lists and buttons have to exist by
    // now.
    BuildLayout();

    // A choice in the list, also of the item already shown, shows its file.
    connect(signList, &QComboBox::activated, this, [this](int i) { SignChosen(i); });
    connect(houseList, &QComboBox::activated, this, [this](int i) { HouseChosen(i); });
    connect(planetList, &QComboBox::activated, this, [this](int i) { PlanetChosen(i); });

    // The handler names follow another scheme than the buttons: stepsButton reaches the Steps file
    // through Intro2Clicked, summaryButton the Summary file through Example2Clicked.
    connect(introButton, &QPushButton::clicked, this, [this] { Intro1Clicked(); });
    connect(stepsButton, &QPushButton::clicked, this, [this] { Intro2Clicked(); });
    connect(keyButton, &QPushButton::clicked, this, [this] { KeyClicked(); });
    connect(generalButton, &QPushButton::clicked, this, [this] { GeneralClicked(); });
    connect(exampleButton, &QPushButton::clicked, this, [this] { Example1Clicked(); });
    connect(summaryButton, &QPushButton::clicked, this, [this] { Example2Clicked(); });
    connect(aspectsButton, &QPushButton::clicked, this, [this] { AspectsClicked(); });
    connect(quitButton, &QPushButton::clicked, this, [this] { Quit(); });
}

void KeywordSystemWindow::Load() {
    // Changes the caller's FilePaths, not a copy, and nothing in this class puts the folder back.
    // ShowFile reads InterpsDir at each choice, so it follows later changes too.
    UseProgramFolderForInterps(paths_);
    Fill(signList, KeywordSystemSigns);
    Fill(houseList, KeywordSystemHouses);
    Fill(planetList, KeywordSystemPlanets);
    show();
}

void KeywordSystemWindow::BuildLayout() {
    auto* lists = new QHBoxLayout;
    lists->addWidget(signList);
    lists->addWidget(houseList);
    lists->addWidget(planetList);
    auto* buttons = new QGridLayout;
    QPushButton* order[] = {introButton, stepsButton, keyButton, generalButton, exampleButton, summaryButton, aspectsButton, quitButton};
    // Four to a row: button 5, summaryButton, goes to row 5 / 4 = 1 and column 5 % 4 = 1.
    for (int i = 0; i < 8; ++i) buttons->addWidget(order[i], i / 4, i % 4);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(buttons);
}

void KeywordSystemWindow::SignChosen(int index) { ShowFile(KeywordSignFileName(index)); }
void KeywordSystemWindow::HouseChosen(int index) { ShowFile(KeywordHouseFileName(index)); }
void KeywordSystemWindow::PlanetChosen(int index) { ShowFile(KeywordPlanetFileName(index)); }

void KeywordSystemWindow::ShowButtonFile(KeywordButton button) { ShowFile(KeywordButtonFileName(button)); }

void KeywordSystemWindow::ShowFile(const std::string& fileName) {
    if (fileName.empty()) return;  // no item selected
    DataOutput out = services_.DataWindowOutput();
    // Lives until the end of the function, so the busy cursor covers both reading and showing.
    BusyCursor busy;
    ShowKeywordFile(out, paths_.InterpsDir, fileName, report_.ReportTopLine);
}

void KeywordSystemWindow::Quit() { services_.Windows().UnloadWidget(this); }

KeywordSystemWindow* OpenKeywordSystemWindow(WindowServices& services, FilePaths& paths, ReportStore& report) {
    // Without this an open window would be handed back by GetOrCreate and Load would not run
    // again.
    services.Windows().Unload<KeywordSystemWindow>();
    return services.Windows().GetOrCreate<KeywordSystemWindow>([&] {
        auto* w = new KeywordSystemWindow(services, paths, report);
        w->Load();
        return w;
    });
}

void UnloadKeywordSystemWindow(WindowRegistry& windows) { windows.Unload<KeywordSystemWindow>(); }

}  // namespace korventa
