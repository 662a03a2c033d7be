/*
 * Paints the wheel on a surface, for the window or for a full printer page. Each entry point sets
 * its own scale and draws the frame, hands over to DrawWheelBody for labels, points and aspect
 * lines, and then adds the title; the printer page may end with the aspect grid. Painting is not
 * read-only: it stores the point placement in the wheel state, and printing the grid loads the orb
 * table there again. Font and colour are surface state carried from step to step, so the order of
 * the calls matters.
 */
#include "wheel/wheelpaint.h"

#include <algorithm>
#include <cmath>

#include "common/numtext.h"
#include "wheel/aspectlines.h"
#include "wheel/glyphprint.h"
#include "wheel/headings.h"
#include "wheel/placement.h"
#include "wheel/wheelaspects.h"
#include "wheel/wheelframe.h"

namespace korventa {

int16_t StartScaleForArea(double w, double h) {
    w = std::fabs(w);
    h = std::fabs(h);
    // An area of no height (a minimised window) keeps the old taller rule.
    if (h <= 0) return 244;
    // In an area at least as wide as high, 225 units fit above and below the centre, and the half
    // width follows from the shape: 800 by 500 gives 225 / 0.625 = 360. A taller area yields 0
    // here, so the minimum half width decides.
    const int16_t byHeight = w >= h ? RoundToInt16Clamped(225 / (h / w)) : 0;
    return std::max(byHeight, WheelLabelsHalfWidth);
}

namespace {

WheelScale ScaleOf(const WheelSurface& s) { return {s.ScaleLeft(), s.ScaleTop(), s.ScaleWidth(), s.ScaleHeight()}; }

// Moves each run of `group` texts as one, just far enough that the ink of
// every text lies inside the surface's scale (a unit from its edges): the
// labels beside the rim stay in sight in a window of any shape.
void KeepInside(std::vector<WheelText>& texts, std::size_t group, const WheelSurface& s,
                const WheelTextMetrics& metrics) {
    const double margin = 1;
    const double left = s.ScaleLeft() + margin, right = s.ScaleLeft() + s.ScaleWidth() - margin;
    // The scale's height may be negative, with y growing upward, so top and bottom are sorted by
    // value instead of taken from the scale's order.
    const double top = std::max(s.ScaleTop(), s.ScaleTop() + s.ScaleHeight()) - margin;
    const double bottom = std::min(s.ScaleTop(), s.ScaleTop() + s.ScaleHeight()) + margin;
    for (std::size_t at = 0; at < texts.size(); at += group) {
        const std::size_t end = std::min(texts.size(), at + group);
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        for (std::size_t i = at; i < end; ++i) {
            const WheelText& t = texts[i];
            const TextInk ink = metrics.Ink(t.text, t.fontSize, t.bold);
            x0 = std::min(x0, t.x + ink.left);
            x1 = std::max(x1, t.x + ink.right);
            // Ink offsets count downward from the text's y while y grows upward, hence the
            // subtraction.
            y1 = std::max(y1, t.y - ink.top);
            y0 = std::min(y0, t.y - ink.bottom);
        }
        double dx = 0, dy = 0;
        // One shift per axis: a group too wide for the surface is aligned at the left edge and may
        // run over the right one, and one too tall is aligned at the top. With the left limit at
        // -359, a group starting at -370 moves by 11.
        if (x0 < left) dx = left - x0;
        else if (x1 > right) dx = right - x1;
        if (y1 > top) dy = top - y1;
        else if (y0 < bottom) dy = bottom - y0;
        for (std::size_t i = at; i < end; ++i) {
            texts[i].x += static_cast<float>(dx);
            texts[i].y += static_cast<float>(dy);
        }
    }
}

// Everything after the frame and the first font: shared by both branches.
void DrawWheelBody(WheelSurface& s, WheelPaintInput& in, WheelTarget target, float cuspFontSize,
                   float glyphFontSize) {
    // A reference to the caller's state, so the placement stored below outlasts this paint.
    WheelState& w = in.wheel;
    s.SetFontName(GlyphFontName);
    s.SetFontSize(cuspFontSize);
    if (target == WheelTarget::Printer) s.SetBold(false);
    const WheelHouseSizes sizes = ComputeHouseSizes(w.Snapshot.WheelCusps);
    SurfaceTextMetrics cuspMetrics(s);
    std::vector<WheelText> cuspLabels =
        DrawCuspLabels(w.Snapshot.WheelCusps, sizes.WheelCuspCopy, in.typeChart, target, w.Tables, in.opt, cuspMetrics);
    // Five is the number of texts DrawCuspLabels emits per cusp. Another group size would push
    // parts of different labels about separately and break up their spacing.
    KeepInside(cuspLabels, 5, s, cuspMetrics);
    DrawItems(s, cuspLabels);
    std::vector<WheelText> intercepted = DrawInterceptedSigns(w.Snapshot.WheelCusps, in.typeChart, target, in.opt);
    KeepInside(intercepted, 1, s, cuspMetrics);
    DrawItems(s, intercepted);

    // Set again because the items just drawn carry font sizes of their own, while the point labels
    // are measured through the surface.
    s.SetFontName(GlyphFontName);
    s.SetFontSize(glyphFontSize);
    SurfaceTextMetrics metrics(s);
    const PointPlacement placement =
        PlacePointsAroundWheel(w.Snapshot, sizes, in.typeChart, in.houseStartAngle, w.Tables, w.Points);
    // The previous results went into the placement as input and are now replaced. This has to
    // happen before the aspect lines, which read the true angles from here.
    w.Points = placement.results;
    const PointLabelLayout labels = LayOutPointLabels(placement, in.typeChart, target, w.Snapshot.WheelRetroFlags,
                                                      in.opt, metrics, s.YUnitsPerXUnit());
    DrawItems(s, labels.marks);
    for (const std::vector<WheelText>& label : labels.labels) DrawItems(s, label);

    // The lines join the points' true places, where their ticks are.
    if (in.opt.Opt[OptionLine::WheelAspectLines] == 1.0f) {
        DrawAspectLines(s, w.Snapshot.WheelLongitude, w.Points.WheelTrueAngle, in.opt,
                        target == WheelTarget::Printer, in.whitePrint);
    }
}

}  // namespace

bool PaintWheelWindow(WheelSurface& s, WheelPaintInput& in, int16_t startScale) {
    // Read before SetScale replaces the scale this ratio comes from. The fallback for a zero width
    // is a 4 to 3 shape.
    const double r = s.ScaleWidth() != 0 ? std::fabs(s.ScaleHeight() / s.ScaleWidth()) : 0.75;
    const double S = startScale;
    // The background colour goes first so that Clear fills the area with it.
    s.SetBackColor(in.whitePrint ? PaletteBrightWhite : PaletteIndex(in.opt.Opt[OptionLine::ScreenBackgroundColour]));
    s.Clear();
    // The vertical half is S * r, which keeps both units equally long: with S = 360 and r = 0.625,
    // x runs from -360 to 360 and y from 225 down to -225.
    s.SetScale(-S, S * r, S, -S * r);
    s.SetForeColor(PaletteBlack);
    DrawItems(s, DrawWheelFrame(in.wheel.Snapshot.WheelCusps, in.typeChart, WheelTarget::Window, in.whitePrint, in.opt,
                                 s.YUnitsPerXUnit()));
    // The frame is only lines and circles; what follows needs the glyph font. On this exit the
    // stored point placement stays as it was.
    if (!in.glyphFontAvailable) return false;

    DrawWheelBody(s, in, WheelTarget::Window, in.opt.Opt[OptionLine::ScreenCuspDegreesFont], in.opt.Opt[OptionLine::ScreenPointGlyphFont]);

    SurfaceTextMetrics metrics(s);
    DrawItems(s, DrawWheelTitle(in.wheel.WheelTitle, ScaleOf(s), in.opt, metrics));
    return true;
}

void PaintWheelPrinter(WheelSurface& s, WheelPaintInput& in, int16_t& startScale) {
    startScale = in.typeChart != 0 ? EuropeanPrintScale : AmericanPrintScale;
    const double S = startScale;
    s.SetForeColor(PaletteBlack);
    // Puts the wheel's centre 16 units left of the page middle and 67 above it, leaving more room
    // below. With S = 265, x runs from -249 to 281 and y from 264.25 down to -398.25.
    s.SetScale(16 - S, 1.25 * S - 67, S + 16, -1.25 * S - 67);
    DrawItems(s, DrawWheelFrame(in.wheel.Snapshot.WheelCusps, in.typeChart, WheelTarget::Printer, false, in.opt,
                                 s.YUnitsPerXUnit()));

    DrawWheelBody(s, in, WheelTarget::Printer, in.opt.Opt[OptionLine::PrinterCuspDegreesFont], in.opt.Opt[OptionLine::PrinterPointGlyphFont]);

    std::vector<std::string> personal;
    if (in.opt.Opt[OptionLine::PrintPersonalLines] != 0) personal = ReadPersonalLines(in.appDir);
    SurfaceTextMetrics metrics(s);
    s.SetBold(false);
    DrawItems(s, DrawWheelTitleP(in.wheel.WheelTitle, ScaleOf(s), personal, in.opt, metrics));
    // The grid's lines and labels take the heading's last size and colour,
    // also when the personal lines are on but their file gave none.
    const bool personalOn = in.opt.Opt[OptionLine::PrintPersonalLines] != 0;
    s.SetFontSize(personalOn ? in.opt.Opt[OptionLine::PersonalLinesFontSize] : in.opt.Opt[OptionLine::PrinterHeadingFont]);
    s.SetForeColor(PaletteIndex(personalOn ? in.opt.Opt[OptionLine::PersonalLinesColour] : in.opt.Opt[OptionLine::PrinterHeadingColour]));

    if (in.opt.Opt[OptionLine::PrintAspectGrid] != 0) {
        PrintAspectGrid(s, in.wheel.Snapshot.WheelLongitude, in.opt, [&]() -> const OrbTable& {
            // The file is read into the wheel's own table, and that table is returned, so the
            // reference stays valid after the lambda ends. A failure does not stop the grid: its
            // message is queued for the caller, and the cells use what the table then holds.
            const OrbReadResult r = LoadOrbFile(in.orbFilePath, in.wheel.Orbs);
            if (!r.ok && !r.message.empty()) in.messages.push_back(r.message);
            return in.wheel.Orbs;
        });
    }
}

}  // namespace korventa
