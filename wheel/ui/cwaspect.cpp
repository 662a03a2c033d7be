/*
 * Shows the aspect list and the orb-file editor using the program-wide state, windows and
 * messages, so neither window is handed any data. Form_Load refreshes the shared orbs from the
 * current file before BuildAspectList turns them and the snapshot's longitudes into glyph text.
 * ReopenAspectsWindow and ShowOrbsEditor create the windows and call Form_Load, which the
 * constructors do not do.
 */
#include "wheel/ui/cwaspect.h"

#include <QPlainTextEdit>
#include <QResizeEvent>
#include <algorithm>

#include "platform/busycursor.h"
#include "platform/glyphfont.h"
#include "platform/messagebox.h"
#include "platform/screen.h"
#include "shell/programstate.h"
#include "wheel/orbs.h"
#include "wheel/ui/wheels.h"
#include "wheel/wheelaspects.h"

namespace korventa {

namespace {
constexpr double AspectsClientWidthTwips = 1410;
// At 96 dots per inch this comes to 386 pixels.
constexpr double AspectsClientHeightTwips = 5790;
}  // namespace

// The text box is a child of the window, so Qt deletes it together with the window.
CWAspect::CWAspect(QWidget* parent) : OneInstanceWindow<QWidget>(parent) {
    setObjectName(QStringLiteral("CWAspect"));
    setWindowTitle(QStringLiteral("Aspects"));
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The designed client area is narrow; the symbols need a little more on
    // a scroll-bar platform.
    resize(std::max(TwipsToPixelsX(AspectsClientWidthTwips), 120), TwipsToPixelsY(AspectsClientHeightTwips));
}

// A wheel that exists but is hidden counts as absent, and the base class then places the window.
void CWAspect::PlaceOnFirstShow() {
    Wheels* wheel = Windows().Find<Wheels>();
    if (!wheel || !wheel->isVisible()) {
        OneInstanceWindow<QWidget>::PlaceOnFirstShow();
        return;
    }
    PlaceBesideWindow(this, wheel);
}

// The window is shown and emptied first, then the orbs are read, because the list depends on them.
// A failed read does not stop the list; its message follows once the text is in place.
void CWAspect::Form_Load() {
    BusyCursor busy;
    show();
    Text1->clear();
    Text1->setFont(GlyphFont(12));
    ProgramState& p = Program();
    const OrbReadResult r = LoadOrbFile(p.Paths.OrbFilePath, p.Wheel.Orbs);
    BuildAspectList();
    if (!r.ok && !r.message.empty()) Messages().Show(r.message, MsgIcon::Exclamation, MsgButtons::Ok, "Warning!");
}

// Reads the program state without changing it, so it can be called again whenever the snapshot or
// the orbs have changed.
void CWAspect::BuildAspectList() {
    const ProgramState& p = Program();
    const std::string text = korventa::BuildAspectList(p.Wheel.Snapshot.WheelLongitude, p.Wheel.Orbs);
    QString shown = GlyphFontText(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);  // the box adds no empty line after the last
    Text1->setPlainText(shown);
}

// Keeps the text box filling the whole client area, since no layout manages it.
void CWAspect::resizeEvent(QResizeEvent* event) {
    OneInstanceWindow<QWidget>::resizeEvent(event);
    Text1->setGeometry(0, 0, width(), height());
}

// The old window has to go first, or GetOrCreate would hand it back.
CWAspect* ReopenAspectsWindow() {
    Windows().Unload<CWAspect>();
    CWAspect* w = Windows().GetOrCreate<CWAspect>([] { return new CWAspect; });
    w->Form_Load();
    return w;
}

OrbsEdit::OrbsEdit(QWidget* parent) : TextEditorWindow("OrbsEdit", false, parent) {}

bool OrbsEdit::Form_Load() {
    const std::string path = Program().Paths.OrbFilePath;
    return LoadFile(path, "Edit: " + path, false);
}

// The path is fetched again here, so the text goes to the orb file chosen at this moment even if
// another was loaded. On failure the reason is shown and false tells the base class that nothing
// was saved.
bool OrbsEdit::SaveText(const std::string& text) {
    const std::string path = Program().Paths.OrbFilePath;
    std::string error;
    if (SaveOrbEditor(path, text, &error)) return true;
    Messages().Show("The file " + path + " was not saved and is unchanged: " + error + ".", MsgIcon::Critical,
                    MsgButtons::Ok, "Error!");
    return false;
}

OrbsEdit* ShowOrbsEditor() {
    OrbsEdit* w = Windows().GetOrCreate<OrbsEdit>([] { return new OrbsEdit; });
    // Loading is skipped for a visible editor so that its unsaved text survives. A hidden or new
    // one must load first; if it cannot, it is unloaded and null is returned.
    if (!w->isVisible() && !w->Form_Load()) {
        Windows().Unload<OrbsEdit>();
        return nullptr;
    }
    w->show();
    w->raise();
    return w;
}

}  // namespace korventa
