#include "engine_run_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ResultsReport, MostEfficientShaftOverStrongRockHasTheSocketAsItsBase)
{
    // The strong-rock sample with a 2.5 ft socket under its 3 and 3.5 ft stems: the socket diameter scales with
    // the stem (2.5 x 3.5 / 3 = 2.92 ft) and becomes the base the most efficient shaft shows, in feet.
    std::vector<std::string> project = Records(std::string(BORVIK_EXAMPLES) + "/strong_rock.kq8d");
    for (std::size_t k = project.size() - 2; k < project.size(); ++k) {
        std::vector<std::string> items = Words(project[k]);
        items.at(4) = "2.5";
        std::string line;
        for (const std::string& item : items)
            line += item + " ";
        project[k] = line;
    }
    TestFolder folder;
    ASSERT_EQ(RunProject(folder, project), 0);
    const std::vector<std::string> report = Records(folder / "Pile.kq8o");
    const std::size_t block = FindRecords(report, {" THE MOST EFFICIENT SHAFT FOR THIS SOIL PROFILE APPEARS TO BE THE FOLLOWING ONE:"});
    ASSERT_LT(block + 4, report.size());
    const std::string stem = report[block + 2];
    const std::string base = report[block + 4];
    EXPECT_TRUE(stem == "  DIAMETER OF STEM       = 3.00 FT." || stem == "  DIAMETER OF STEM       = 3.50 FT.") << stem;
    EXPECT_EQ(base, stem == "  DIAMETER OF STEM       = 3.00 FT." ? "  DIAMETER OF BASE       = 2.50 FT."
                                                                  : "  DIAMETER OF BASE       = 2.92 FT.");
}

} // namespace
