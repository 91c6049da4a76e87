#include <gtest/gtest.h>

#include "viewer/plots/LabelThinning.h"
#include "viewer/plots/PlotPen.h"

namespace {

// Labels centred on their places, 6 pixels a character, the gap of a "0".
constexpr int kCharWidth = 6;

struct Label {
    int at;
    double value;
};

struct Case {
    const char* name;
    bool logarithmic;
    std::vector<Label> labels;
    std::vector<std::string> drawn;
};

std::vector<std::string> DrawnTexts(const Case& c)
{
    std::vector<double> values;
    for (const Label& label : c.labels)
        values.push_back(label.value);
    const std::vector<std::string> texts = AxisLabels(values);
    std::vector<LabelSpan> spans;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const int half = kCharWidth * static_cast<int>(texts[i].size()) / 2;
        spans.push_back({c.labels[i].at - half, c.labels[i].at + half, values[i]});
    }
    const std::vector<bool> drawn = LabelsToDraw(spans, kCharWidth, c.logarithmic);
    EXPECT_EQ(drawn.size(), spans.size());
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < drawn.size(); ++i)
        if (drawn[i])
            shown.push_back(texts[i]);
    return shown;
}

class LabelThinning : public testing::TestWithParam<Case> {};

}  // namespace

TEST_P(LabelThinning, KeepsDecadesAndEndsFirst) { EXPECT_EQ(DrawnTexts(GetParam()), GetParam().drawn); }

INSTANTIATE_TEST_SUITE_P(
    Axes, LabelThinning,
    testing::Values(
        // 40 to 2000 Hz on a frame from 50 to 680: 90 and 900 run into the decades.
        Case{"From40To2000Hz",
             true,
             {{85, 50}, {140, 70}, {180, 90}, {197, 100}, {374, 300}, {456, 500}, {510, 700}, {551, 900}, {568, 1000}},
             {"50", "70", "100", "300", "500", "700", "1000"}},
        // Everything fits, the last two exactly one gap apart: all are drawn.
        Case{"AllFit", false, {{50, 0}, {207, 2.5}, {365, 5}, {522, 7.5}, {680, 10}, {698, 11}},
             {"0", "2.5", "5", "7.5", "10", "11"}},
        Case{"AllFitOnALogarithmicAxis", true, {{60, 2}, {163, 4}, {223, 6}, {266, 8}, {299, 10}, {408, 20}},
             {"2", "4", "6", "8", "10", "20"}},
        // Decades that run into each other are taken in order, then the ends.
        Case{"DecadesThatCollide",
             true,
             {{50, 1}, {75, 10}, {100, 100}, {125, 1e3}, {150, 1e4}, {175, 1e5}, {200, 1e6}, {225, 1e7}, {250, 1e8},
              {275, 1e9}},
             {"1", "10", "100", "10000", "1e+06", "1e+08"}},
        // Sums of steps that miss a power of ten by a rounding are decades.
        Case{"DecadesWithinRounding",
             true,
             {{50, 0.7}, {60, 0.1 * 8}, {70, 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1}, {80, 1.1}},
             {"0.7", "1"}},
        // On a linear axis the ends come before a decade beside them:
        // 0 and 8, then every other line; on a logarithmic one after it.
        Case{"LinearAxisKeepsItsEnds",
             false,
             {{50, 0}, {60, 1}, {70, 2}, {80, 3}, {90, 4}, {100, 5}, {110, 6}, {120, 7}, {130, 8}},
             {"0", "2", "4", "6", "8"}},
        Case{"LogarithmicAxisKeepsItsDecades",
             true,
             {{50, 0}, {60, 1}, {70, 2}, {80, 3}, {90, 4}, {100, 5}, {110, 6}, {120, 7}, {130, 8}},
             {"1", "3", "5", "8"}},
        // Negative powers of ten are decades too.
        Case{"NegativeDecade", true, {{50, -30}, {70, -20}, {90, -10}, {100, 0}}, {"-30", "-10"}},
        Case{"NegativeDecadeBesideAnEnd", false, {{50, -30}, {70, -20}, {90, -10}, {100, 0}}, {"-30", "0"}},
        Case{"NoLabels", true, {}, {}}),
    [](const testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });
