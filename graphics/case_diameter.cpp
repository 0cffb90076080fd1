#include "case_diameter.h"

#include "number_text.h"
#include "plot_file_reader.h"

#include <charconv>

namespace {

// The analysis reads the project file's reals in single precision and works in feet.
constexpr float kFeetPerMetre = 3.2808f;
constexpr float kHalfFoot = 0.5f;
// A design-chart increment of 0 stands for these, in the project's units.
constexpr float kDefaultIncrementMetres = 0.15f;
constexpr float kDefaultIncrementFeet = 0.5f;
constexpr int kReportDecimals = 3;

float AsAnalysisReads(long double value)
{
    const std::string text = FormatFileFloat(value);
    float single = 0;
    std::from_chars(text.data(), text.data() + text.size(), single);
    return single;
}

} // namespace

std::vector<std::string> CaseDiameterTexts(const TPlotReadSettings& settings, int count)
{
    const bool si = settings.Units == 2;
    const float toFeet = si ? kFeetPerMetre : 1.0f;
    float step = kHalfFoot;
    if (settings.IChart > 0) {
        step = AsAnalysisReads(settings.DIAMINCR);
        if (step == 0.0f)
            step = si ? kDefaultIncrementMetres : kDefaultIncrementFeet;
        step *= toFeet;
    }
    // The analysis adds the step once per diameter, so the rounding of each sum counts.
    std::vector<std::string> texts;
    float diameter = AsAnalysisReads(settings.DSTART) * toFeet;
    for (int i = 0; i < count; ++i, diameter += step)
        texts.push_back(FormatDecimals(diameter / toFeet, kReportDecimals));
    return texts;
}
