// The Aspects window: the open wheel's aspects in glyphs, one pair of
// points a line, with the orbs the current orb file allows.
#pragma once

#include <QWidget>

#include "common/records.h"
#include "platform/oneinstancewindow.h"
#include "wheel/wheelstate.h"
#include "widgets/texteditorwindow.h"
#include "widgets/windowservices.h"

class QPlainTextEdit;

namespace korventa {

// What the Aspects window reads: the wheel's snapshot and orbs, and the
// current orb file.
struct AspectsWindowParts {
    WheelState& Wheel;
    const FilePaths& Paths;
};

class AspectsWindow : public OneInstanceWindow<QWidget> {
    Q_OBJECT

public:
    AspectsWindow(WindowServices& services, const AspectsWindowParts& parts, QWidget* parent = nullptr);

    // Shows the window, reads the orb file and builds the list.
    void Load();
    void BuildAspectList();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Beside the chart wheel when it is shown, so the wheel stays in view.
    void PlaceOnFirstShow() override;

private:
    QPlainTextEdit* textBox = nullptr;
    WindowServices& services_;
    AspectsWindowParts parts_;
};

// Unloads an open Aspects window and opens a new one (the wheel's Aspects
// menu and a newly chosen orb file).
AspectsWindow* ReopenAspectsWindow(WindowServices& services, const AspectsWindowParts& parts);

// The orb-file editor: the current orb file in a text box, Save and Quit.
// Save writes the orb file current at the moment of saving.
class OrbEditor : public TextEditorWindow {
    Q_OBJECT
public:
    OrbEditor(WindowServices& services, const FilePaths& paths, QWidget* parent = nullptr);
    bool Load();

protected:
    bool SaveText(const std::string& text) override;

private:
    const FilePaths& paths_;
};

// Shows the orb-file editor (not modal), loaded from the current orb file.
OrbEditor* ShowOrbsEditor(WindowServices& services, const FilePaths& paths);

}  // namespace korventa
