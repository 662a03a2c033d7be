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

    OKIntro1 = MakeButton(this, "OKIntro1", KeywordButtonCaption(KeywordButton::Intro));
    OKIntro2 = MakeButton(this, "OKIntro2", KeywordButtonCaption(KeywordButton::Steps));
    OKKey1 = MakeButton(this, "OKKey1", KeywordButtonCaption(KeywordButton::Key));
    OKGeneral1 = MakeButton(this, "OKGeneral1", KeywordButtonCaption(KeywordButton::General));
    OKExample1 = MakeButton(this, "OKExample1", KeywordButtonCaption(KeywordButton::Example));
    OKExample2 = MakeButton(this, "OKExample2", KeywordButtonCaption(KeywordButton::Summary));
    OKAspects = MakeButton(this, "OKAspects", KeywordButtonCaption(KeywordButton::Aspects));
    Command1 = MakeButton(this, "Command1", "Quit");
    Combo1 = List(this, "Combo1");
    Combo2 = List(this, "Combo2");
    Combo3 = List(this, "Combo3");
    BuildLayout();

    // A choice in the list, also of the item already shown, shows its file.
    connect(Combo1, &QComboBox::activated, this, [this](int i) { Combo1_Click(i); });
    connect(Combo2, &QComboBox::activated, this, [this](int i) { Combo2_Click(i); });
    connect(Combo3, &QComboBox::activated, this, [this](int i) { Combo3_Click(i); });

    connect(OKIntro1, &QPushButton::clicked, this, [this] { OKIntro1_Click(); });
    connect(OKIntro2, &QPushButton::clicked, this, [this] { OKIntro2_Click(); });
    connect(OKKey1, &QPushButton::clicked, this, [this] { OKKey1_Click(); });
    connect(OKGeneral1, &QPushButton::clicked, this, [this] { OKGeneral1_Click(); });
    connect(OKExample1, &QPushButton::clicked, this, [this] { OKExample1_Click(); });
    connect(OKExample2, &QPushButton::clicked, this, [this] { OKExample2_Click(); });
    connect(OKAspects, &QPushButton::clicked, this, [this] { OKAspects_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void KeywordSystemWindow::Form_Load() {
    UseProgramFolderForInterps(paths_);
    Fill(Combo1, KeywordSystemSigns);
    Fill(Combo2, KeywordSystemHouses);
    Fill(Combo3, KeywordSystemPlanets);
    show();
}

void KeywordSystemWindow::BuildLayout() {
    auto* lists = new QHBoxLayout;
    lists->addWidget(Combo1);
    lists->addWidget(Combo2);
    lists->addWidget(Combo3);
    auto* buttons = new QGridLayout;
    QPushButton* order[] = {OKIntro1, OKIntro2, OKKey1, OKGeneral1, OKExample1, OKExample2, OKAspects, Command1};
    for (int i = 0; i < 8; ++i) buttons->addWidget(order[i], i / 4, i % 4);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(buttons);
}

void KeywordSystemWindow::Combo1_Click(int index) { ShowFile(KeywordSignFileName(index)); }
void KeywordSystemWindow::Combo2_Click(int index) { ShowFile(KeywordHouseFileName(index)); }
void KeywordSystemWindow::Combo3_Click(int index) { ShowFile(KeywordPlanetFileName(index)); }

void KeywordSystemWindow::ShowButtonFile(KeywordButton button) { ShowFile(KeywordButtonFileName(button)); }

void KeywordSystemWindow::ShowFile(const std::string& fileName) {
    if (fileName.empty()) return;  // no item selected
    DataOutput out = services_.DataWindowOutput();
    BusyCursor busy;
    ShowKeywordFile(out, paths_.InterpsDir, fileName, report_.ReportTopLine);
}

void KeywordSystemWindow::Command1_Click() { services_.Windows().UnloadWidget(this); }

KeywordSystemWindow* OpenKeywordSystemWindow(WindowServices& services, FilePaths& paths, ReportStore& report) {
    services.Windows().Unload<KeywordSystemWindow>();
    return services.Windows().GetOrCreate<KeywordSystemWindow>([&] {
        auto* w = new KeywordSystemWindow(services, paths, report);
        w->Form_Load();
        return w;
    });
}

void UnloadKeywordSystemWindow(WindowRegistry& windows) { windows.Unload<KeywordSystemWindow>(); }

}  // namespace korventa
