/*
 * Checks that a locale with a decimal comma changes no number the engine reads or writes. A sample
 * project is run in the current locale and again under CommaLocale, and every output file is
 * compared. The analysis is then run directly, and the formatting calls are checked under the same
 * locale. RunOutputs runs a project in a fresh folder and blanks the records holding the run's
 * date or folder path, since those differ between runs.
 */
#include "axial_analysis.h"
#include "comma_locale.h"
#include "engine_run_support.h"
#include "list_directed.h"
#include "record_format.h"
#include "run_state.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <memory>
#include <regex>

namespace {

std::vector<std::vector<std::string>> RunOutputs(const std::vector<std::string>& project)
{
    TestFolder folder;
    EXPECT_EQ(RunProject(folder, project), 0);
    std::vector<std::vector<std::string>> outputs;
    for (const char* file : {"Pile.kq8o", "Pile.kq8p", "Pile.kq8r", "Pile.kq8z"}) {
        std::vector<std::string> records = Records(folder / file);
        // Blanked rather than removed, so the remaining records keep their positions for
        // comparison.
        for (std::string& record : records)
            if (record.find("Date:  ") != std::string::npos || record.find("Path to file") != std::string::npos)
                record.clear();
        outputs.push_back(records);
    }
    return outputs;
}

TEST(Locale, ADecimalCommaLocaleChangesNoNumberReadOrWritten)
{
    std::vector<std::string> project = Records(std::string(BORVIK_EXAMPLES) + "/si_sand_clay.kq8d");
    auto inC = RunOutputs(project);

    CommaLocale locale;
    // Without such a locale the comparison would prove nothing, so the test stops here.
    ASSERT_TRUE(locale.Active()) << "a locale with a decimal comma could not be made (is 'locales' installed?)";
    EXPECT_EQ(RunOutputs(project), inC);

    // The working files of the analysis go to the current folder: a fresh one.
    const TestFolder folder;
    const InFolder inFolder(folder);
    auto run = std::make_unique<engine::RunState>();
    run->console = engine::Console(nullptr);
    run->files.input.emplace("si.kq8d", project);
    engine::RunAxialAnalysis(*run);
    // Both values show that the SI input was parsed with decimal points and converted, not cut
    // short at the point.
    EXPECT_FLOAT_EQ(run->input.DSTART, 0.9f * 3.2808f);
    EXPECT_FLOAT_EQ(run->layers.GAMMA[2].top, 18.5f * 6.3659f);

    std::vector<engine::FormatValue> values = {2.5f, 1234.5, 0.25};
    // Points, not commas, in every edit descriptor and in list-directed output.
    EXPECT_EQ(engine::FormatRecords("( F8.3 E10.3 G15.7 )", values),
              std::vector<std::string>{"   2.500 0.123E+04  0.2500000    "});
    EXPECT_EQ(engine::ListDirectedRecord(values), "   2.500000       1234.500      0.2500000    ");
}

} // namespace
