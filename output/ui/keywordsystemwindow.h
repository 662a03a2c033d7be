// The Keyword System window: a sign, a house and a planet list and seven
// buttons, each showing one keyword-system file whole in the Data window.
// Opening it points the interpretation folder at the program folder.
#pragma once

#include <QWidget>
#include <array>

#include "output/keywordsystem.h"
#include "common/records.h"
#include "output/reportstore.h"
#include "platform/oneinstancewindow.h"
#include "widgets/windowservices.h"

class QComboBox;
class QPushButton;

namespace korventa {

class KeywordSystemWindow : public OneInstanceWindow<QWidget> {
    Q_OBJECT

public:
    // `paths` gives the folder of the keyword files; `report` the top line
    // that a shown file resets.
    KeywordSystemWindow(WindowServices& services, FilePaths& paths, ReportStore& report, QWidget* parent = nullptr);

    // InterpsDir = the program folder, the three lists filled, shown.
    void Load();

    void SignChosen(int index);
    void HouseChosen(int index);
    void PlanetChosen(int index);
    void Intro1Clicked() { ShowButtonFile(KeywordButton::Intro); }
    void Intro2Clicked() { ShowButtonFile(KeywordButton::Steps); }
    void KeyClicked() { ShowButtonFile(KeywordButton::Key); }
    void GeneralClicked() { ShowButtonFile(KeywordButton::General); }
    void Example1Clicked() { ShowButtonFile(KeywordButton::Example); }
    void Example2Clicked() { ShowButtonFile(KeywordButton::Summary); }
    void AspectsClicked() { ShowButtonFile(KeywordButton::Aspects); }
    void Quit();

private:
    QComboBox* signList = nullptr;
    QComboBox* houseList = nullptr;
    QComboBox* planetList = nullptr;
    QPushButton* introButton = nullptr;
    QPushButton* stepsButton = nullptr;
    QPushButton* keyButton = nullptr;
    QPushButton* generalButton = nullptr;
    QPushButton* exampleButton = nullptr;
    QPushButton* summaryButton = nullptr;
    QPushButton* aspectsButton = nullptr;
    QPushButton* quitButton = nullptr;
    WindowServices& services_;
    FilePaths& paths_;
    ReportStore& report_;
    void BuildLayout();
    void ShowButtonFile(KeywordButton button);
    void ShowFile(const std::string& fileName);
};

// Keywords > Keyword System: unloads the window and loads it anew.
KeywordSystemWindow* OpenKeywordSystemWindow(WindowServices& services, FilePaths& paths, ReportStore& report);

// File > Exit's step: unloads the window when it is open.
void UnloadKeywordSystemWindow(WindowRegistry& windows);

}  // namespace korventa
