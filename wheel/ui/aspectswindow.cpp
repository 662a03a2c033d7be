/*
 * Shows the wheel's aspect list in a read-out window and edits the orb file in a second one.
 * Loading the list reads the orb file into the shared wheel state, builds the text from the
 * snapshot's longitudes and those orbs, and converts it for the glyph font. The Reopen and Show
 * functions are the entry points and keep to one window of each kind through the window services.
 */
#include "wheel/ui/aspectswindow.h"

#include <QPlainTextEdit>
#include <QResizeEvent>
#include <algorithm>

#include "platform/busycursor.h"
#include "platform/glyphfont.h"
#include "platform/messagebox.h"
#include "platform/screen.h"
#include "wheel/orbs.h"
#include "wheel/ui/wheelwindow.h"
#include "wheel/wheelaspects.h"

namespace korventa {

namespace {
// A twip is 1/1440 inch, so at 96 dots per inch this is 94 pixels and the minimum of 120 in the
// constructor takes over.
constexpr double AspectsClientWidthTwips = 1410;
constexpr double AspectsClientHeightTwips = 5790;
}  // namespace

// `parts` is copied, but its members are references, so the wheel state and the paths must outlive
// the window.
AspectsWindow::AspectsWindow(WindowServices& services, const AspectsWindowParts& parts, QWidget* parent)
    : OneInstanceWindow<QWidget>(parent), services_(services), parts_(parts) {
    setObjectName(QStringLiteral("CWAspect"));
    setWindowTitle(QStringLiteral("Aspects"));
    textBox = new QPlainTextEdit(this);
    textBox->setObjectName(QStringLiteral("textBox"));
    textBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The designed client area is narrow; the symbols need a little more on
    // a scroll-bar platform.
    resize(std::max(TwipsToPixelsX(AspectsClientWidthTwips), 120), TwipsToPixelsY(AspectsClientHeightTwips));
}

// Without a visible wheel there is nothing to stand beside, so the base class chooses the place.
void AspectsWindow::PlaceOnFirstShow() {
    WheelWindow* wheel = services_.Windows().Find<WheelWindow>();
    if (!wheel || !wheel->isVisible()) {
        OneInstanceWindow<QWidget>::PlaceOnFirstShow();
        return;
    }
    services_.Windows().Placement().PlaceBesideWindow(this, wheel);
}

void AspectsWindow::Load() {
    BusyCursor busy;
    show();
    textBox->clear();
    textBox->setFont(GlyphFont(12));
    auto& p = parts_;
    // This writes to the wheel's own orbs, so whatever else reads them sees the newly loaded
    // values too.
    const OrbReadResult r = LoadOrbFile(p.Paths.OrbFilePath, p.Wheel.Orbs);
    BuildAspectList();
    // The warning comes after the list is built, so a failed read still leaves a list made from
    // the orbs as they then stand.
    if (!r.ok && !r.message.empty()) services_.Messages().Show(r.message, MsgIcon::Exclamation, MsgButtons::Ok, "Warning!");
}

void AspectsWindow::BuildAspectList() {
    const auto& p = parts_;
    // The namespace is needed: inside the class the bare name finds this method, which takes no
    // arguments.
    const std::string text = korventa::BuildAspectList(p.Wheel.Snapshot.WheelLongitude, p.Wheel.Orbs);
    QString shown = GlyphFontText(text);
    // Done before the line end is trimmed, so that a final "\r\n" has become the single character
    // that chop(1) removes.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);  // the box adds no empty line after the last
    textBox->setPlainText(shown);
}

void AspectsWindow::resizeEvent(QResizeEvent* event) {
    OneInstanceWindow<QWidget>::resizeEvent(event);
    textBox->setGeometry(0, 0, width(), height());
}

// Unloading first makes GetOrCreate build a new window instead of returning the open one.
AspectsWindow* ReopenAspectsWindow(WindowServices& services, const AspectsWindowParts& parts) {
    services.Windows().Unload<AspectsWindow>();
    AspectsWindow* w = services.Windows().GetOrCreate<AspectsWindow>([&] { return new AspectsWindow(services, parts); });
    w->Load();
    return w;
}

// Keeps a reference to the paths, so a change of orb file is picked up at the next load or save;
// `paths` must outlive the editor.
OrbEditor::OrbEditor(WindowServices& services, const FilePaths& paths, QWidget* parent)
    : TextEditorWindow(services, "OrbsEdit", false, parent), paths_(paths) {}

bool OrbEditor::Load() {
    const std::string path = paths_.OrbFilePath;
    return LoadFile(path, "Edit: " + path, false);
}

bool OrbEditor::SaveText(const std::string& text) {
    const std::string path = paths_.OrbFilePath;
    std::string error;
    if (SaveOrbEditor(path, text, &error)) return true;
    services_.Messages().Show("The file " + path + " was not saved and is unchanged: " + error + ".", MsgIcon::Critical,
                    MsgButtons::Ok, "Error!");
    return false;
}

// An editor already on view is raised without loading again, which keeps text typed but not yet
// saved. If loading fails the window is unloaded and the result is null, so callers must check it.
OrbEditor* ShowOrbsEditor(WindowServices& services, const FilePaths& paths) {
    OrbEditor* w = services.Windows().GetOrCreate<OrbEditor>([&] { return new OrbEditor(services, paths); });
    if (!w->isVisible() && !w->Load()) {
        services.Windows().Unload<OrbEditor>();
        return nullptr;
    }
    w->show();
    w->raise();
    return w;
}

}  // namespace korventa
