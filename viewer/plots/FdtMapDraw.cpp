/*
 * Draws the pole-zero view of an FDT onto a canvas: a title, then a white frame crossed by axis
 * lines, then dotted grid lines labelled from the scaled map. Each curve's poles are drawn as
 * crossed markers and its zeros as circles, in that curve's colour, with a legend when the curve
 * count is not one.
 */
#include "viewer/model/FDT.h"
#include "viewer/plots/PlotPen.h"

namespace {

// A diagonal cross and an upright plus are drawn over each other around the point, each about nine
// pixels across.
void DrawPoleMarker(TCanvas& canvas, int x, int y)
{
    canvas.MoveTo(x - 4, y - 4);
    canvas.LineTo(x + 5, y + 5);
    canvas.MoveTo(x - 4, y + 4);
    canvas.LineTo(x + 5, y - 5);
    canvas.MoveTo(x, y - 4);
    canvas.LineTo(x, y + 5);
    canvas.MoveTo(x - 4, y);
    canvas.LineTo(x + 4, y);
}

}  // namespace

// The roots on a complex plane with the same scale on both axes; the
// imaginary axis points up.
void FDT::DrawPoleZero(TCanvas& canvas, int w, int h)
{
    SetPlotFrame(w, h);
    FillWhite(canvas, w, h);
    canvas.SetTransparent(true);
    canvas.SetPen(clBlack, 1);
    // The axis lines pass through the middle of the frame, not through the map's zero.
    const int midX = (frame.left + frame.right) / 2, midY = (frame.top + frame.bottom) / 2;
    canvas.SetTextAlign(TextAlign::Center | TextAlign::Baseline);
    canvas.TextOut((frame.right + frame.left) / 2, 20, "Poles and Zeros");
    canvas.SetBrush(clWhite);
    canvas.Rectangle(frame.left, frame.top, frame.right, frame.bottom);
    canvas.SetPen(clBtnShadow, 1);
    canvas.MoveTo(frame.left, midY);
    canvas.LineTo(frame.right, midY);
    canvas.MoveTo(midX, frame.top);
    canvas.LineTo(midX, frame.bottom);

    const PoleZeroMap map = ScalePoleZero();
    canvas.SetTextAlign(TextAlign::Center | TextAlign::Top);
    std::vector<AxisMark> columns;
    const std::vector<double> grid = map.GridRe();
    const std::vector<std::string> texts = AxisLabels(grid);
    for (std::size_t i = 0; i < grid.size(); ++i) {
        // Each real grid value becomes a dotted column across the full frame height, labelled 2
        // pixels below the frame.
        int x = map.X(grid[i]);
        DottedLine(canvas, x, frame.top, x, frame.bottom);
        columns.push_back({x, texts[i], grid[i]});
    }
    DrawCentredLabels(canvas, columns, frame.bottom + 2, false);
    const std::vector<double> rows = map.GridIm();
    const std::vector<std::string> rowTexts = AxisLabels(rows);
    std::vector<AxisMark> labels;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        int y = map.Y(rows[i]);
        DottedLine(canvas, frame.left, y, frame.right, y);
        labels.push_back({y, rowTexts[i], rows[i]});
    }
    canvas.SetTextAlign(TextAlign::Right | TextAlign::Baseline);
    DrawLeftLabels(canvas, labels, frame.left - 2);

    // The white brush fills the zero circles, hiding the grid lines underneath them.
    canvas.SetBrush(clWhite);
    for (int c = 0; c < curveCount; ++c) {
        canvas.SetPen(CanvasColour(curveColours[c]), 1);
        // Poles and zeros are indexed from 1 up to their count for each curve.
        for (int k = 1; k <= poleCount[c]; ++k)
            DrawPoleMarker(canvas, map.X(Pole(k, c).real()), map.Y(Pole(k, c).imag()));
        for (int k = 1; k <= zeroCount[c]; ++k) {
            int x = map.X(Zero(k, c).real()), y = map.Y(Zero(k, c).imag());
            canvas.Ellipse(x - 5, y - 5, x + 5, y + 5);
        }
    }
    if (curveCount != 1)
        DrawLegend(canvas, h);
}
