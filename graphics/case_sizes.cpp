#include "case_sizes.h"

#include "number_text.h"
#include "plot_file_reader.h"

#include <algorithm>
#include <charconv>

namespace {

// The analysis reads the project file's reals in single precision and works in feet.
constexpr float kFeetPerMetre = 3.2808f;
constexpr float kHalfFoot = 0.5f;
// A design-chart diameter increment of 0 stands for these, in the project's units.
constexpr float kDefaultIncrementMetres = 0.15f;
constexpr float kDefaultIncrementFeet = 0.5f;
// A length increment of 0 stands for these, in the project's units.
constexpr float kDefaultLengthStepMetres = 1.0f;
constexpr float kDefaultLengthStepFeet = 3.0f;
// How far the diameter loop reaches past the largest diameter.
constexpr float kLoopTolerance = 0.02f;
constexpr int kReportDecimals = 3;

float AsAnalysisReads(long double value)
{
    const std::string text = FormatFileFloat(value);
    float single = 0;
    std::from_chars(text.data(), text.data() + text.size(), single);
    return single;
}

// The increment `value`, its default when 0, in feet.
float StepInFeet(long double value, float metresDefault, float feetDefault, bool si)
{
    float step = AsAnalysisReads(value);
    if (step == 0.0f)
        step = si ? metresDefault : feetDefault;
    return si ? step * kFeetPerMetre : step;
}

// The case loops' stem diameters and shaft lengths, in feet, stepped as the analysis steps them: every sum
// rounded to single precision.
class TCaseLoops {
public:
    explicit TCaseLoops(const TPlotReadSettings& s)
        : fSi(s.Units == 2), fToFeet(fSi ? kFeetPerMetre : 1.0f),
          fDiameterStep(s.IChart > 0 ? StepInFeet(s.DIAMINCR, kDefaultIncrementMetres, kDefaultIncrementFeet, fSi)
                                     : kHalfFoot),
          fLengthStep(StepInFeet(s.PDINCR, kDefaultLengthStepMetres, kDefaultLengthStepFeet, fSi)),
          fFirstDiameter(AsAnalysisReads(s.DSTART) * fToFeet),
          fLargestDiameter(std::max(AsAnalysisReads(s.DSTART), AsAnalysisReads(s.DIALIM)) * fToFeet),
          fDiameter(fFirstDiameter), fLength(AsAnalysisReads(s.PD) * fToFeet)
    {
    }

    std::string Diameter() const { return InReportUnits(fDiameter); }
    std::string Length() const { return InReportUnits(fLength); }
    void NextDiameter() { fDiameter += fDiameterStep; }
    // The next case of a run with several shaft lengths: the next diameter of this length, or the first
    // diameter of the next length.
    void NextCase()
    {
        if (fLargestDiameter > fDiameter && fLargestDiameter + kLoopTolerance > fDiameter + fDiameterStep) {
            NextDiameter();
            return;
        }
        fDiameter = fFirstDiameter;
        fLength -= fLengthStep;
    }

private:
    std::string InReportUnits(float feet) const { return FormatDecimals(feet / fToFeet, kReportDecimals); }

    bool fSi;
    float fToFeet;
    float fDiameterStep;
    float fLengthStep;
    float fFirstDiameter;
    float fLargestDiameter;
    float fDiameter;
    float fLength;
};

// The first `count` texts of the walk through the case loops that `next` steps.
std::vector<std::string> Walk(const TPlotReadSettings& settings, int count, std::string (TCaseLoops::*text)() const,
                              void (TCaseLoops::*next)())
{
    TCaseLoops loops(settings);
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i, (loops.*next)())
        texts.push_back((loops.*text)());
    return texts;
}

} // namespace

std::vector<std::string> CaseDiameterTexts(const TPlotReadSettings& settings, int count)
{
    return Walk(settings, count, &TCaseLoops::Diameter, &TCaseLoops::NextDiameter);
}

std::vector<std::string> CaseLengthTexts(const TPlotReadSettings& settings, int count)
{
    return Walk(settings, count, &TCaseLoops::Length, &TCaseLoops::NextCase);
}
