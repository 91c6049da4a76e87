/*
 * Drawing helpers for plot axes: AxisLabels makes label texts precise enough, FitLabels shrinks
 * left-hand labels to their margin, and both label rows measure their texts on the canvas and pass
 * the spans to LabelsToDraw to skip crowded ones.
 */
#include "viewer/plots/PlotPen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "formats/NumberText.h"
#include "viewer/plots/LabelThinning.h"
#include "viewer/plots/ValueText.h"

void FillWhite(TCanvas& canvas, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    canvas.SetPenMode(PenMode::Copy);
    canvas.SetPen(clWhite, 1);
    canvas.SetBrush(clWhite);
    canvas.Rectangle(0, 0, w, h);
}

void DottedLine(TCanvas& canvas, int x1, int y1, int x2, int y2)
{
    const int dx = (x2 > x1) - (x2 < x1), dy = (y2 > y1) - (y2 < y1);
    const int length = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    for (int i = 0; i < length; i += 6) {
        // The last dash is clipped to the end: length 8 gives dashes from 0 to 3 and from 6 to 8.
        int on = std::min(3, length - i);
        canvas.MoveTo(x1 + dx * i, y1 + dy * i);
        canvas.LineTo(x1 + dx * (i + on), y1 + dy * (i + on));
    }
}

// Adding 36 rounds to the nearest pixel: 10 points at 96 pixels per inch gives 996/72 = 13.
int FontHeight(int points, int pixelsPerInch) { return (points * pixelsPerInch + 36) / 72; }

TFont SizedFont(const TFont& font, int points, bool bold, int pixelsPerInch)
{
    TFont sized = font;
    sized.Height = -FontHeight(points, pixelsPerInch);
    sized.Weight = bold ? 700 : 400;
    return sized;
}

namespace {

// The least distance between two neighbouring values that differ; 0 when none do.
double LeastGap(const std::vector<double>& values)
{
    double gap = 0.0;
    for (std::size_t i = 1; i < values.size(); ++i) {
        const double d = std::abs(values[i] - values[i - 1]);
        // Zero differences are skipped so that repeated values cannot make the gap 0.
        if (d > 0.0 && (gap == 0.0 || d < gap))
            gap = d;
    }
    return gap;
}

}  // namespace

std::vector<std::string> AxisLabels(const std::vector<double>& values)
{
    const double gap = LeastGap(values);
    std::vector<std::string> labels;
    // Should no digit count pass the check, the 17-digit labels are returned.
    for (int digits = 6; digits <= 17; ++digits) {
        labels.clear();
        bool close = true;
        for (double v : values) {
            labels.push_back(ValueText(v, digits));
            // A label is close when it reads back within a hundredth of the least gap: 1.0000001
            // and 1.0000002 both print as 1 at six digits, 1e-7 off against a limit of 1e-9, so
            // more digits are tried.
            close = close && (gap == 0.0 || !(std::abs(StrToD(labels.back()) - v) > gap * 0.01));
        }
        if (close)
            break;
    }
    return labels;
}

void FitLabels(TCanvas& canvas, const std::vector<std::string>& labels, int width)
{
    int widest = 0;
    for (const std::string& label : labels)
        widest = std::max(widest, canvas.TextExtent(label).cx);
    TFont font = canvas.Font();
    const int height = std::abs(font.Height);
    if (widest <= width || height == 0)
        return;
    // Height scales with width: height 16, margin 60 and widest 120 give 8 pixels, never under 7.
    const int fitted = std::max(7, height * width / widest);
    font.Height = font.Height < 0 ? -fitted : fitted;
    canvas.SetFont(font);
}

void DrawCentredLabels(TCanvas& canvas, const std::vector<AxisMark>& labels, int y, bool logarithmic)
{
    std::vector<LabelSpan> spans;
    for (const AxisMark& label : labels) {
        const int half = canvas.TextExtent(label.text).cx / 2;
        spans.push_back({label.at - half, label.at + half, label.value});
    }
    const std::vector<bool> drawn = LabelsToDraw(spans, canvas.TextExtent("0").cx, logarithmic);
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (drawn[i])
            canvas.TextOut(labels[i].at, y, labels[i].text);
}

void DrawLeftLabels(TCanvas& canvas, const std::vector<AxisMark>& labels, int x)
{
    const TFont font = canvas.Font();
    std::vector<std::string> texts;
    for (const AxisMark& label : labels)
        texts.push_back(label.text);
    FitLabels(canvas, texts, x);
    std::vector<LabelSpan> spans;
    for (const AxisMark& label : labels)
        spans.push_back({label.at - canvas.TextExtent(label.text).cy, label.at, label.value});
    const std::vector<bool> drawn = LabelsToDraw(spans, 0, false);
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (drawn[i])
            canvas.TextOut(x, labels[i].at, labels[i].text);
    // Restores the font that FitLabels may have shrunk.
    canvas.SetFont(font);
}
