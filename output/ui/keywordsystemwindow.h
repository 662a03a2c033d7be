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
    void Form_Load();

    void Combo1_Click(int index);
    void Combo2_Click(int index);
    void Combo3_Click(int index);
    void OKIntro1_Click() { ShowButtonFile(KeywordButton::Intro); }
    void OKIntro2_Click() { ShowButtonFile(KeywordButton::Steps); }
    void OKKey1_Click() { ShowButtonFile(KeywordButton::Key); }
    void OKGeneral1_Click() { ShowButtonFile(KeywordButton::General); }
    void OKExample1_Click() { ShowButtonFile(KeywordButton::Example); }
    void OKExample2_Click() { ShowButtonFile(KeywordButton::Summary); }
    void OKAspects_Click() { ShowButtonFile(KeywordButton::Aspects); }
    void Command1_Click();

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
