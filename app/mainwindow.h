// The main window: a caption bar with the menu bar from which every
// function is reached. It runs the start-up sequence and the one exit path.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <string>

#include "shell/startup.h"

class QAction;
class QMenu;
class QTimer;

namespace korventa {

class Application;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(Application& app, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up sequence, with appDir as the program folder. False when
    // the program cannot go on (no options file); the message has been shown.
    bool Load(const std::string& appDir);

    // File > Exit and the close box: writes the settings once and ends.
    void FileExitChosen();
    // What ends the program after the settings are written (tests replace it).
    void SetEndProgram(std::function<void()> end) { endProgram_ = std::move(end); }

    void InputDataChosen();
    void HouseSystemChosen(HouseMenuItem item);
    void OptionsChosen();
    void HeaderChosen();
    void NatalDataChosen();
    void MeaningsChosen();
    void WheelsChosen();
    void ReportNatalChosen();
    void KeywordsChosen();
    void KeywordSystemChosen();
    void AboutChosen();
    void PrintHelpChosen();
    void UpdateClock();

    // Shows the text file of a help or essay item ("/KORVENTA.HLP").
    void ShowTextFileItem(const std::string& textFileName);

    // The code of the checked house-system item ("P" when none of the eight
    // others is checked).
    std::string HouseSystemCode() const;
    void UncheckHouseMenus();
    // Makes the Input, Data, Wheel and Report menus visible.
    void ShowChartMenus();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QTimer* clockTimer = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuInputData = nullptr;
    QMenu* mnuChanges = nullptr;
    QMenu* mnuHouseSystem = nullptr;
    std::array<QAction*, HouseSystemCount> mnuHouse{};  // in HouseMenuItem order
    QAction* mnuOptions = nullptr;
    QAction* mnuHeader = nullptr;
    QMenu* mnuData = nullptr;
    QAction* mnuDataNatalData = nullptr;
    QAction* mnuDataMeanings = nullptr;
    QAction* mnuWheels = nullptr;
    QAction* mnuReportNatal = nullptr;
    QMenu* mnuKeywordTitle = nullptr;
    QAction* mnuKeywordS = nullptr;
    QAction* mnuKeywordSystem = nullptr;
    QMenu* mnuPhilosophy = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpAbout = nullptr;
    QAction* mnuHelpPrintHelp = nullptr;
    void BuildMenus();
    void RecalculateChart();
    void StoreMainWindowGeometry();

    Application& app_;
    bool exited_ = false;
    std::function<void()> endProgram_;
};

}  // namespace korventa
