/*
 * Labels are accepted greedily: take compares a candidate with every label already drawn, so the
 * pass that reaches a label first decides, and no pick is undone.
 */
#include "viewer/plots/LabelThinning.h"

#include <cmath>

namespace {

bool IsDecade(double v)
{
    if (!std::isfinite(v) || v == 0.0)
        return false;
    // Nearest power of ten: 300 has log10 2.48, so power 100, and fails; 0.1 matches within the
    // relative tolerance.
    const double power = std::pow(10.0, std::round(std::log10(std::abs(v))));
    return std::abs(std::abs(v) - power) <= power * 1e-9;
}

bool Apart(const LabelSpan& a, const LabelSpan& b, int gap) { return b.from >= a.to + gap || a.from >= b.to + gap; }

}  // namespace

std::vector<bool> LabelsToDraw(const std::vector<LabelSpan>& spans, int gap, bool logarithmic)
{
    std::vector<bool> drawn(spans.size(), false);
    auto take = [&](std::size_t i) {
        if (drawn[i])
            return;
        for (std::size_t j = 0; j < spans.size(); ++j)
            if (drawn[j] && !Apart(spans[i], spans[j], gap))
                return;
        drawn[i] = true;
    };
    auto takeDecades = [&] {
        for (std::size_t i = 0; i < spans.size(); ++i)
            if (IsDecade(spans[i].value))
                take(i);
    };
    if (logarithmic)
        takeDecades();
    if (!spans.empty()) {
        take(0);
        take(spans.size() - 1);
    }
    // On a logarithmic axis this repeated pass adds nothing new.
    takeDecades();
    for (std::size_t i = 0; i < spans.size(); ++i)
        take(i);
    return drawn;
}
