// The Aspects window: every aspect between the fifteen points of the open
// chart wheel, judged with the orbs of the current orb file, as glyphs.
#pragma once

#include <QWidget>

#include "platform/windowregistry.h"
#include "shell/ui/editors.h"

class QPlainTextEdit;

namespace korventa {

class CWAspect : public OneInstanceWindow<QWidget> {
    Q_OBJECT

public:
    explicit CWAspect(QWidget* parent = nullptr);

    // Shows the window, reads the orb file and builds the list.
    void Form_Load();
    void BuildAspectList();

    QPlainTextEdit* Text1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Beside the chart wheel when it is shown, so the wheel stays in view.
    void PlaceOnFirstShow() override;
};

// Unloads an open Aspects window and opens a new one (the wheel's Aspects
// menu and a newly chosen orb file).
CWAspect* ReopenAspectsWindow();

// The orb-file editor: the current orb file in a text box, Save and Quit.
// Save writes the orb file current at the moment of saving.
class OrbsEdit : public TextEditorWindow {
    Q_OBJECT
public:
    explicit OrbsEdit(QWidget* parent = nullptr);
    bool Form_Load();

protected:
    bool SaveText(const std::string& text) override;
};

// Shows the orb-file editor (not modal), loaded from the current orb file.
OrbsEdit* ShowOrbsEditor();

}  // namespace korventa
