/*
 * Builds the project text from TProgramData and its tables, always in the current layout, and
 * saves it. FileContent first normalizes the method fields. It then writes the header lines, each
 * layer through WriteLayer, and the t-z depths, all through TProjectLineWriter, which refuses
 * numbers the file cannot hold. The whole text is built before ReplaceFileContent is called, so
 * any refusal raises an EInOutError before the file is touched. Building the text also changes
 * several record fields (METHOD, PD, LPD, IPENT, IChart, DIALIM, ID2, Yesnewversion).
 */
#include "exceptions.h"
#include "grid_table.h"
#include "layer_file_layout.h"
#include "program_data.h"
#include "project_line_writer.h"
#include "project_tables.h"
#include "replace_file.h"
#include "soil_types.h"
#include "text_helpers.h"
#include "windows1252.h"

#include <algorithm>

namespace {

// Names for EndLine's argument; a trailing blank keeps the space after the line's last item.
constexpr bool kTrailingBlank = true;
constexpr bool kNoTrailingBlank = false;

[[noreturn]] void Refuse(const std::string& reason)
{
    throw EInOutError("Cannot save the project: " + reason);
}

// The title on one line in the file's code page.
std::string TitleLine(std::string title)
{
    // Line breaks become blanks because the reader takes the title from the first line alone, and
    // a break would shift every later line.
    std::replace(title.begin(), title.end(), '\r', ' ');
    std::replace(title.begin(), title.end(), '\n', ' ');
    return Utf8ToWindows1252(title);
}

// The side-friction method a sand layer is written with: 1 Ko, 2 Beta, 3 Chen and Kulhawy.
int SandMethod(const TGridTable& sand)
{
    // Only the bottom row's method counts: 1 and 2 are kept, and any other value, 0 included, is
    // written as 3.
    int method = sand.GetIntValue(SandColumn::kMethod, kLayerBottomRow);
    return method == 1 || method == 2 ? method : 3;
}

int SandParameterColumn(int method)
{
    return method == 1 ? SandColumn::kKo : method == 2 ? SandColumn::kBeta : SandColumn::kOCR;
}

// Writes the top-row and bottom-row values of one column as a single line, the counterpart of the
// reader's ReadValuePair.
void WriteValuePair(TProjectLineWriter& out, const TGridTable& sub, int column, bool trailingBlank)
{
    out.Float(sub.GetFloatValue(column, kLayerTopRow));
    out.Float(sub.GetFloatValue(column, kLayerBottomRow));
    out.EndLine(trailingBlank);
}

void WriteLayer(TProjectLineWriter& out, const TGridTable& layers, int row)
{
    int soilType = layers.GetIntValue(LayerColumn::kSoilType, row);
    // A layer whose code is not a soil type stops the save; the message numbers layers from 1.
    if (!IsSoilType(soilType))
        Refuse(Format("layer %d has no soil type.", row + 1));
    out.Integer(soilType);
    out.Float(layers.GetFloatValue(LayerColumn::kBottomDepth, row));
    out.EndLine(kTrailingBlank);
    const TGridTable& sub = *layers.GetDataValue(LayerColumn::kLayerData, row);
    for (int subRow : {kLayerTopRow, kLayerBottomRow}) {
        // Items always follow the current layout, so an older file that is read and then saved
        // comes back in the current layout.
        for (const TLayerItem& item : TypeLineItems(soilType, false)) {
            switch (item.source) {
            case TLayerItemSource::Sub:
                if (item.integer)
                    out.Integer(sub.GetIntValue(item.column, subRow));
                else
                    out.Float(sub.GetFloatValue(item.column, subRow));
                break;
            case TLayerItemSource::Layer: out.Float(layers.GetFloatValue(item.column, row)); break;
            case TLayerItemSource::Placeholder:
            // Items without a value in the tables are written as kPlaceholderItem so the item
            // count matches what the reader expects; the reader skips them.
            case TLayerItemSource::Dropped: out.Text(kPlaceholderItem); break;
            }
        }
        // The two LRFD factors close both layer lines, and the reader picks them up through its
        // words-beyond-items branch.
        out.Float(layers.GetFloatValue(LayerColumn::kLrfdSideFactor, row));
        out.Float(layers.GetFloatValue(LayerColumn::kLrfdEndFactor, row));
        out.EndLine(kTrailingBlank);
    }
    if (soilType == kSand) {
        int method = SandMethod(sub);
        out.Integer(method);
        out.EndLine(kTrailingBlank);
        WriteValuePair(out, sub, SandParameterColumn(method), kTrailingBlank);
    } else if (soilType == kClay || soilType == kShale) {
        WriteValuePair(out, sub, ClayColumn::kAlpha, kNoTrailingBlank);
    }
}

} // namespace

std::string TProgramData::FileContent()
{
    TProjectTables& tables = fTables;
    // Counts past MaxRows are refused because the reader limits these counts to MaxRows and could
    // not read such a file back.
    if (tables.D.RowCount() > tables.D.MaxRows)
        Refuse(Format("more than %d soil layers.", tables.D.MaxRows));
    if (PrintTZCurves == 1 && tables.TblTZDepth.RowCount() > tables.TblTZDepth.MaxRows)
        Refuse(Format("more than %d t-z curve depths.", tables.TblTZDepth.MaxRows));

    TProjectLineWriter out;
    out.Text(TitleLine(Title));
    out.EndLine(kNoTrailingBlank);
    out.Integer(fUnits);
    out.EndLine(kTrailingBlank);

    // METHOD follows PD: a positive PD makes it 2, and anything else makes it 1. With METHOD 1, PD
    // and the penetration and chart flags are zeroed so their optional lines are not written; with
    // METHOD 2, LPD is zeroed.
    METHOD = PD > 0 ? 2 : 1;
    if (METHOD == 1) {
        PD = 0;
        IPENT = 0;
        IChart = 0;
    } else {
        LPD = 0;
    }
    // This line always has 11 items and ends with PrintTZCurves, which a current-layout read takes
    // when it finds an 11th word.
    for (int32_t value : {METHOD, KCYCL})
        out.Integer(value);
    out.Float(RCYCL);
    out.Float(PINC);
    for (int32_t value : {IMOD, NLRFD, IPENT, IChart, UseElevation})
        out.Integer(value);
    out.Float(ValElevation);
    out.Integer(PrintTZCurves);
    out.EndLine(kNoTrailingBlank);
    Yesnewversion = 1;
    // With IPENT 1, DIALIM is set to DSTART before both are written.
    if (IPENT == 1)
        DIALIM = DSTART;

    for (long double value : {DSTART, DIALIM, RATIO, BELANGL, TOPLENG, BS, EPILE})
        out.Float(value);
    out.EndLine(kNoTrailingBlank);
    out.Integer(tables.D.RowCount());
    for (long double value : {WTD, METHOD == 1 ? LPD : PD, FST, FSB})
        out.Float(value);
    out.EndLine(kNoTrailingBlank);
    if (IPENT > 0) {
        out.Float(PDMIN);
        out.Float(PDINCR);
        out.EndLine(kNoTrailingBlank);
    }
    if (IChart > 0) {
        // NPOINTPD is checked before it indexes PDSETT. A count of zero still writes an empty
        // settlement line, which the reader skips as a line without words.
        if (NPOINTPD < 0 || NPOINTPD > kSettlementCount)
            Refuse(Format("the number of settlements must be between 0 and %d.", kSettlementCount));
        for (long double value : {PDMIN, PDINCR, DIAMINCR})
            out.Float(value);
        out.Integer(NPOINTPD);
        out.EndLine(kNoTrailingBlank);
        for (int i = 0; i < NPOINTPD; ++i)
            out.Float(PDSETT[static_cast<size_t>(i)]);
        out.EndLine(kTrailingBlank);
    }

    for (int row = 0; row < tables.D.RowCount(); ++row) {
        // ID2 is zeroed when any layer is of a rock type.
        if (IsRockType(tables.D.GetIntValue(LayerColumn::kSoilType, row)))
            ID2 = 0;
        WriteLayer(out, tables.D, row);
    }

    if (PrintTZCurves == 1) {
        out.Integer(tables.TblTZDepth.RowCount());
        out.EndLine(kNoTrailingBlank);
        for (int row = 0; row < tables.TblTZDepth.RowCount(); ++row) {
            out.Float(tables.TblTZDepth.GetFloatValue(0, row));
            out.EndLine(kNoTrailingBlank);
        }
    }
    return out.Content();
}

void TProgramData::Save()
{
    // FileName is empty after a failed Read, and ReplaceFileContent refuses an empty name.
    ReplaceFileContent(FileName, FileContent());
}
