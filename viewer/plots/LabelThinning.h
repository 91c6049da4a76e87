#pragma once
// Which labels of an axis are drawn when not all of them fit.
#include <vector>

// A label's extent along its axis in pixels (from <= to) and the value it reads.
struct LabelSpan {
    int from, to;
    double value;
};

// Whether each label is drawn: first the decades (plus or minus a power of
// ten) and the ends (the first and the last label), then the rest in order;
// each only where it stays at least gap pixels from every label already
// taken, so that where all keep the gap, all are drawn. A logarithmic axis
// takes its decades before its ends; a linear one, whose 0 and ends tell
// more than a 1 or a 10 beside them, after them.
std::vector<bool> LabelsToDraw(const std::vector<LabelSpan>& spans, int gap, bool logarithmic);
