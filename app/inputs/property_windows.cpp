/*
 * Three windows defined only by their spec lists on top of the fields window. The shaft-properties
 * window adds a picture beside its seven entry rows and a framed note below the grid. After each
 * load it disables the maximum-diameter entry and hides its note for one method combination. The
 * water-table window has one entry and the safety-factor window has two; none of the three adds
 * its own store step.
 */
#include "property_windows.h"

#include "data_edit.h"
#include "program_data.h"
#include "shaft_picture.h"

#include <QGridLayout>
#include <QLabel>
#include <QLayout>

namespace {

// Shown as a framed panel below the grid that the user can select text in. The line breaks are
// part of the text itself.
const char* const kShaftNote =
    "Shaft diameter, B, is automatically incremented in 6-inch or 0.15 m increments between the specified minimum \n"
    "and maximum diameters.\n"
    "* This default increment can be changed while using Design Charts.\n"
    "\n"
    "For shafts in cohesive soils, the upper exclusion zone, Lue, is used to eliminate side resistance lost due to \n"
    "desiccation cracking and the lower exclusion zone, Lle, is used to account for side resistance lost due to "
    "horizontal \n"
    "stress loss under loading.  \n"
    "\n"
    "For shafts in cohesive soils, a lower exclusion zone for side resistance is usually not reccomended for uplift "
    "loading. \n"
    "\n"
    "No exclusion zones are recommended for shafts in cohesionless soils.\n"
    "\n"
    "Bells should not be specified for shafts in cohesionless soils or rock.";

// The index of the maximum-diameter spec in ShaftSpecs; it must change if that list is reordered.
constexpr size_t kMaximumDiameter = 1;

// The list order gives each entry's grid row and index. maxVal is the upper limit, where
// kFileRealMax means only the file's own limit. Hints become tooltips, and notes are shown in
// column 2.
std::vector<TFieldSpec> ShaftSpecs()
{
    return {
        {"Minimum Shaft Diameter, B, to be Considered", "L2", 30, &TProgramData::DSTART,
         "Practical minimum value is 2 ft or 0.6 m"},
        {"Maximum Shaft Diameter, B, to be Considered", "L2", 30, &TProgramData::DIALIM,
         "Practical maximum is 12 ft or 3.6 m", "(Enter 0 if same as minimum)"},
        {"&Ratio of Base Diameter to Shaft Diameter,  Bb/B", "", 10, &TProgramData::RATIO,
         "Usual value for belled shafts is 3", "(Enter 0 for straight shaft)"},
        {"&Angle of Bell with Respect to Vertical,  Ang ", "deg", 90, &TProgramData::BELANGL,
         "Usual value for belled shafts is 45 degrees", "(Enter 0 for straight shaft)"},
        {"Length of &Upper Exclusion Zone without Skin Friction, Lue", "L2", kFileRealMax, &TProgramData::TOPLENG},
        {"Lenght of Bottom Portion of Shaft without Skin Friction, Lle", "L2", 100, &TProgramData::BS,
         "From top of bell for belled shafts or from base for straight shafts"},
        {"&Modulus of Elasticity of Drilled Shaft ", "F/L\u00B2", 300000000, &TProgramData::EPILE},
    };
}

} // namespace

TfrmShaftpeneta::TfrmShaftpeneta(TMainForm& main) : TFieldsWindow(main, "Drilled-Shaft Properties", ShaftSpecs())
{
    auto* picture = new TShaftPicture;
    // The picture goes in column 3 and spans rows 0 to 6, the seven spec rows, to the right of the
    // notes column.
    Grid().addWidget(picture, 0, 3, 7, 1);
    auto* note = new QLabel(kShaftNote);
    note->setFrameShape(QFrame::StyledPanel);
    note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // layout() is the vertical layout created by the fields window, so the note lands below the
    // grid.
    layout()->addWidget(note);
}

void TfrmShaftpeneta::AfterLoad()
{
    const TProgramData& project = Project();
    // With METHOD 2 and IPENT 1 the maximum-diameter entry is disabled but still read, so storing
    // writes its shown value back.
    const bool fixedDiameter = project.METHOD == 2 && project.IPENT == 1;
    Entry(kMaximumDiameter).setEnabled(!fixedDiameter);
    Note(kMaximumDiameter).setVisible(!fixedDiameter);
}

// One entry with no limit beyond the file's, writing WTD.
TfrmWaterDepth::TfrmWaterDepth(TMainForm& main)
    : TFieldsWindow(main, "Water Table", {{"&Depth of water table", "L2", kFileRealMax, &TProgramData::WTD}})
{
}

// Side friction writes FST and base capacity writes FSB, neither limited beyond the file's limit.
TfrmSafetyFactor::TfrmSafetyFactor(TMainForm& main)
    : TFieldsWindow(main, "Factor of Safety (F.S.)",
                    {{"The F.S. applied to the ultimate &side friction", "", kFileRealMax, &TProgramData::FST},
                     {"The F.S. applied to the ultimate &base capacity", "", kFileRealMax, &TProgramData::FSB}})
{
}
