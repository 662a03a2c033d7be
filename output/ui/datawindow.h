// The Data window: the current output block in one large text box, with
// Save, Save As, the two print commands, Clear, the font commands and Help.
#pragma once

#include <QMainWindow>
#include <string>

#include "common/chartstate.h"
#include "common/records.h"
#include "platform/oneinstancewindow.h"
#include "shell/settings.h"
#include "widgets/windowservices.h"

class QAction;
class QFont;
class QMenu;
class QPlainTextEdit;

namespace korventa {

struct SaveCommands;

// The parts of the program's state the Data window works on.
struct DataWindowParts {
    Settings& Config;
    OutputBuffers& Output;
    FilePaths& Paths;
    const OptionValues& Options;
    const ChartState& Chart;
    const WindowGeometry& Geometry;
    const std::string& DataFontName;
};

class DataWindow : public OneInstanceWindow<QMainWindow> {
    Q_OBJECT

public:
    DataWindow(WindowServices& services, const DataWindowParts& parts, QWidget* parent = nullptr);

    // Geometry from the settings, then the font (with a message for each
    // setting that cannot be applied), then an empty text.
    void Load();

    // The Input command puts the window aside for the next chart instead of
    // destroying it: refilling it is much quicker than building it again.
    // Retire hides it; the next use calls Reuse, which makes it as a new
    // window would be (not minimised, design caption, settings' geometry and
    // font, empty text).
    void Retire();
    bool IsRetired() const { return retired_; }
    void Reuse();

    void SetText(const std::string& text);
    std::string Text() const;

    void ClearBufferChosen();
    void FileSaveChosen();
    void FileSaveAsChosen();
    // Save As with the dialog offering `suggestion` as the file name.
    void SaveAsWithSuggestion(const std::string& suggestion);
    void FontsIncreaseChosen();
    void FontsDecreaseChosen();
    void FontsBoldChosen();
    void FontsItalicChosen();
    void PrintChosen();
    void PrintDataChosen();
    void HelpChosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    QPlainTextEdit* textBox = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QMenu* mnuFonts = nullptr;
    QAction* mnuFontsIncrease = nullptr;
    QAction* mnuFontsDecrease = nullptr;
    QAction* mnuFontsBold = nullptr;
    QAction* mnuFontsItalic = nullptr;
    QAction* mnuClearBuffer = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuPrintData = nullptr;
    QAction* mnuHelp = nullptr;
    void Resized();
    void ApplyFont();
    void RefreshAfterFontChange();
    // Writes OutputAll to the file; a failure says so in an "Error!" message.
    bool WriteDataFile(const std::string& path);
    // Save and Save As as this window does them.
    SaveCommands SaveSetup();
    void WritePrintFileAndShow(const std::vector<std::string>& lines);

    WindowServices& services_;
    DataWindowParts parts_;
    bool dataLoading_ = false;
    bool retired_ = false;
};

// The font of the Data window's text for these settings.
QFont DataTextFont(const std::string& fontName, const Settings& config);

// Loads that font and paints a text box like the window's, with every
// printable ASCII character, once off the screen, so that the first
// listing's paint finds the glyphs and the style's pieces ready instead of
// rendering each one.
void PrepareDataWindowPaint(const std::string& fontName, const Settings& config);

}  // namespace korventa
