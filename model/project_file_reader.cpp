/*
 * Loads a project file into TProgramData and its tables in one of three layouts. Read resets the
 * record and the tables, ReadFile walks the header lines in a fixed order, and ReadLayers reads
 * each soil layer's lines into the layer table D and into that layer's own sub-table. Every line
 * goes through TProjectLineReader, and each line's BeginLine must come before the reads of that
 * line. A short line or an out-of-range value ends the read with an EInOutError. The header
 * decides what follows: the method flags pick optional lines, and PrintTZCurves adds a t-z depth
 * block after the layers.
 */
#include "exceptions.h"
#include "grid_table.h"
#include "layer_file_layout.h"
#include "program_data.h"
#include "project_line_reader.h"
#include "project_tables.h"
#include "soil_types.h"

namespace {

// The sand side-friction method of a method line. The older layouts knew Ko (1) and Beta (any
// other value).
int SandMethod(int method, bool olderLayout)
{
    // Only older layouts remap here: a 3 read from an older file becomes 2, while a current file
    // keeps its 3.
    return olderLayout && method != 1 ? 2 : method;
}

// Column of the sand parameter line by the method.
int SandParameterColumn(int method)
{
    // Method 1 picks the Ko column and 2 the Beta column; any other value picks OCR.
    return method == 1 ? SandColumn::kKo : method == 2 ? SandColumn::kBeta : SandColumn::kOCR;
}

// Reads one line of two reals into one template column, the first for the top row and the second
// for the bottom row.
void ReadValuePair(TProjectLineReader& in, TGridTable& sub, int column)
{
    in.BeginLine(2);
    sub.SetFloatValue(column, kLayerTopRow, in.ReadFloat());
    sub.SetFloatValue(column, kLayerBottomRow, in.ReadFloat());
}

} // namespace

std::string TProgramData::Read(const std::string& fileName, TLayout layout)
{
    // The record starts over in units 1 with empty tables, so nothing from an earlier project
    // survives a partial read.
    FileName = fileName;
    fUnits = 1;
    TProjectTables& tables = fTables;
    tables.ClearRows();
    tables.SetUnits(1);
    try {
        TProjectLineReader reader(fileName);
        ReadFile(reader, layout);
    } catch (const EInOutError& e) {
        FileName.clear();
        tables.FillToMinRows();
        return e.Message();
    }
    tables.FillToMinRows();
    return {};
}

void TProgramData::ReadFile(TProjectLineReader& in, TLayout layout)
{
    TProjectTables& tables = fTables;
    Title = in.ReadTitle();
    in.BeginLine(1);
    SetUnits(in.ReadLimited(1, 2, "The unit system"));

    // The index relies on TLayout's order matching this array: Current needs 10 items, Version2012
    // needs 6 and Version60 needs 4.
    static constexpr int kLine3Items[] = {10, 6, 4};  // current, 2012, 6.0
    int words = in.BeginLine(kLine3Items[static_cast<int>(layout)]);
    METHOD = in.ReadInteger();
    KCYCL = in.ReadInteger();
    RCYCL = in.ReadFloat();
    PINC = in.ReadFloat();
    IMOD = 1;
    Yesnewversion = layout == TLayout::Version60 ? 0 : 1;
    switch (layout) {
    case TLayout::Current:
        IMOD = in.ReadInteger();
        NLRFD = in.ReadInteger();
        IPENT = in.ReadInteger();
        IChart = in.ReadInteger();
        UseElevation = in.ReadInteger();
        ValElevation = in.ReadFloat();
        // An 11th word, which FileContent always writes, holds the t-z curve flag; a 10-word
        // current line leaves PrintTZCurves as it was.
        if (words == 11)
            PrintTZCurves = in.ReadInteger();
        break;
    case TLayout::Version2012:
        IMOD = in.ReadInteger();
        NLRFD = in.ReadInteger();
        break;
    case TLayout::Version60:
        // A 6.0 line with a fifth word carries IMOD; with only four words IMOD stays 1.
        if (words == 5)
            IMOD = in.ReadInteger();
        NLRFD = 2;  // allowable stress design, so the factors of safety stay editable
        break;
    }

    in.BeginLine(7);
    for (long double* value : {&DSTART, &DIALIM, &RATIO, &BELANGL, &TOPLENG, &BS, &EPILE})
        *value = in.ReadFloat();

    in.BeginLine(5);
    tables.D.SetRowCount(in.ReadLimited(0, tables.D.MaxRows, "The number of soil layers"));
    WTD = in.ReadFloat();
    // One slot holds either value, chosen by METHOD: with METHOD 1 and 30 read, LPD is 30 and PD
    // is 0; with METHOD 2, PD is 30 and LPD is 0.
    long double loadOrLength = in.ReadFloat();
    LPD = METHOD == 1 ? loadOrLength : 0;
    PD = METHOD == 1 ? 0 : loadOrLength;
    FST = in.ReadFloat();
    FSB = in.ReadFloat();

    if (layout == TLayout::Current) {
        // Only the current layout has these optional lines. When IPENT and IChart are both set,
        // the chart line's PDMIN and PDINCR overwrite the first line's.
        if (IPENT > 0) {
            in.BeginLine(2);
            PDMIN = in.ReadFloat();
            PDINCR = in.ReadFloat();
        }
        InitPDSET();
        if (IChart > 0) {
            in.BeginLine(4);
            PDMIN = in.ReadFloat();
            PDINCR = in.ReadFloat();
            DIAMINCR = in.ReadFloat();
            // The count is bounded by kSettlementCount before it indexes PDSETT; a count of zero
            // means no settlement line is read.
            NPOINTPD = in.ReadLimited(0, kSettlementCount, "The number of settlements");
            if (NPOINTPD > 0) {
                in.BeginLine(NPOINTPD);
                for (int i = 0; i < NPOINTPD; ++i)
                    PDSETT[static_cast<size_t>(i)] = in.ReadFloat();
            }
        }
    }

    ReadLayers(in, layout);

    // The t-z depth block follows the layers and is read only from current files; each depth sits
    // on its own line.
    if (layout == TLayout::Current && PrintTZCurves == 1) {
        TGridTable& depths = tables.TblTZDepth;
        in.BeginLine(1);
        depths.SetRowCount(in.ReadLimited(0, depths.MaxRows, "The number of t-z curve depths"));
        for (int row = 0; row < depths.RowCount(); ++row) {
            in.BeginLine(1);
            depths.SetFloatValue(0, row, in.ReadFloat());
        }
    }
}

void TProgramData::ReadLayers(TProjectLineReader& in, TLayout layout)
{
    TGridTable& layers = fTables.D;
    bool olderLayout = layout != TLayout::Current;
    // D's row count was set from the header line, so exactly that many layers are read.
    for (int row = 0; row < layers.RowCount(); ++row) {
        in.BeginLine(2);
        int soilType = in.ReadLimited(kFirstSoilType, kLastSoilType, "The soil type");
        layers.SetIntValue(LayerColumn::kSoilType, row, soilType);
        layers.SetFloatValue(LayerColumn::kBottomDepth, row, in.ReadFloat());
        TGridTable& sub = *layers.GetDataValue(LayerColumn::kLayerData, row);
        // IDs are 1-based, so the first layer's sub-table gets ID 1.
        sub.SetID(row + 1);
        sub.SetRowCount(sub.MinRows());

        // TypeLineItems gives the item list for the type and layout. Each layer has two such
        // lines: the first fills the top row and the second fills the bottom row.
        const std::vector<TLayerItem>& items = TypeLineItems(soilType, olderLayout);
        for (int subRow : {kLayerTopRow, kLayerBottomRow}) {
            int words = in.BeginLine(static_cast<int>(items.size()));
            for (const TLayerItem& item : items) {
                switch (item.source) {
                case TLayerItemSource::Sub:
                    if (item.integer)
                        sub.SetIntValue(item.column, subRow, in.ReadInteger());
                    else
                        sub.SetFloatValue(item.column, subRow, in.ReadFloat());
                    break;
                // Layer items go to D's row, so when both lines carry one, the bottom line's value
                // is the one kept.
                case TLayerItemSource::Layer: layers.SetFloatValue(item.column, row, in.ReadFloat()); break;
                case TLayerItemSource::Placeholder:
                case TLayerItemSource::Dropped: in.SkipItem(); break;
                }
            }
            // The two LRFD factors, when the line goes on after its items: a line may leave both out, not one;
            // words beyond them are left unread.
            if (words > static_cast<int>(items.size())) {
                // Both lines may carry the factors; when both do, the bottom line's pair is the
                // one kept.
                in.RequireItems(static_cast<int>(items.size()) + 2);
                layers.SetFloatValue(LayerColumn::kLrfdSideFactor, row, in.ReadFloat());
                layers.SetFloatValue(LayerColumn::kLrfdEndFactor, row, in.ReadFloat());
            }
        }
        // A sand layer adds a method line and then the pair for that method's column. Clay and
        // shale add an alpha pair, and other types have no extra lines.
        if (soilType == kSand) {
            in.BeginLine(1);
            // The one method read is stored in both rows.
            int method = SandMethod(in.ReadInteger(), olderLayout);
            sub.SetIntValue(SandColumn::kMethod, kLayerTopRow, method);
            sub.SetIntValue(SandColumn::kMethod, kLayerBottomRow, method);
            ReadValuePair(in, sub, SandParameterColumn(method));
        } else if (soilType == kClay || soilType == kShale) {
            ReadValuePair(in, sub, ClayColumn::kAlpha);
        }
    }
}
