/*
 * Ties one project record to its tables and tracks unsaved edits and the file's write time. Both
 * public paths first build the tables with the sand and clay notes, then create the record, new or
 * read from a file. They then shape the layer table to the design method and clear the changed
 * flags, so defaults and loaded values do not count as edits. Saving clears the flags and
 * remembers the write time, which ChangedOnDisk compares later.
 */
#include "project_document.h"

#include "soil_types.h"

#include <utility>

namespace {

const std::string kLimitsNote = "Max. Side Friction and Max. End Bearing:\r"
                                "\u00B7 If entries are left as zero, the program assumes no limits in side friction and "
                                "end bearing computed by the program.";
const std::string kLrfdNote = "\rLRFD Resistance Factors\r"
                              "\u00B7 Options for entering LRFD resistance factors for side friction and for for tip "
                              "resistance in each layer.";
const std::string kSandNote =
    "The user may optionally enter blow counts only in cases the friction angle is not readily available.\r"
    "When both friction angels and blow counts are entered, only friction angels are used for computation. \r"
    "If the user intends to use Ko for side-friction computation, please leave Beta as zero. \r"
    "If the user intends to use Beta coefficient for side-friction computation, please leave Ko as zero.\r"
    "If the user designates zero values for both Ko and Beta, the program will internally generate Beta for \r"
    "side-friction computation.";
const std::string kClayNote =
    "The user may optionally enter blow counts only in cases the cohesion is not readily available.\r"
    "If the user designates zero values for both Alpha factor and Nc,\r"
    "the program will internally generate those values during computation.";

void SetTemplateNotes(TProjectTables& tables)
{
    tables.tblDataSand.Comments = kSandNote;
    tables.tblDataClay.Comments = kClayNote;
}

} // namespace

// The tables exist before any record, because TProgramData keeps a reference to them.
TProjectDocument::TProjectDocument(TUnread) : fTables(std::make_unique<TProjectTables>())
{
    SetTemplateNotes(*fTables);
}

TProjectDocument::TProjectDocument() : TProjectDocument(TUnread{})
{
    // fProject is declared after fTables, so it is destroyed first, while the tables it refers to
    // still exist.
    fProject = std::make_unique<TProgramData>(*fTables);
    ApplyDesignMethodToTables();
    SetDataChanged(false);
}

std::unique_ptr<TProjectDocument> TProjectDocument::Open(const std::string& fileName, int filter)
{
    // The constructor is private, so make_unique cannot reach it and plain new is used.
    std::unique_ptr<TProjectDocument> document(new TProjectDocument(TUnread{}));
    document->fProject = TProgramData::CreateFromFile(*document->fTables, fileName, filter, document->fReadError);
    document->ApplyDesignMethodToTables();
    document->SetDataChanged(false);
    // If the file cannot be examined, fFileTime stays empty and ChangedOnDisk reports false.
    document->RememberFileTime();
    return document;
}

bool TProjectDocument::DataChanged() const
{
    return fChanged || fTables->Changed();
}

void TProjectDocument::SetDataChanged(bool changed)
{
    fChanged = changed;
    // Only clearing reaches the tables; setting the flag leaves their own flags as they are.
    if (!changed)
        fTables->ResetChanged();
}

void TProjectDocument::Save()
{
    // If writing throws, the flags and the remembered time stay as they were.
    fProject->Save();
    SetDataChanged(false);
    RememberFileTime();
}

void TProjectDocument::SaveAs(const std::string& fileName)
{
    // The new name is put in place so that Save writes there. Any exception puts the old name back
    // and is rethrown; the flags stay set because SetDataChanged(false) runs only after a
    // successful write.
    std::string previous = std::exchange(fProject->FileName, fileName);
    try {
        Save();
    } catch (...) {
        fProject->FileName = std::move(previous);
        throw;
    }
}

void TProjectDocument::RememberFileTime()
{
    std::error_code error;
    const auto written = std::filesystem::last_write_time(fProject->FileName, error);
    fFileTime = error ? std::nullopt : std::optional(written);
}

bool TProjectDocument::ChangedOnDisk() const
{
    std::error_code error;
    const auto written = std::filesystem::last_write_time(fProject->FileName, error);
    // A file that can no longer be examined, or one with no remembered time, counts as unchanged.
    return !error && fFileTime && written != *fFileTime;
}

bool TProjectDocument::SetUnits(int units)
{
    const int before = fProject->Units();
    fProject->SetUnits(units);
    // The comparison is made after clamping. SetUnits(5) on an English project becomes 2 and
    // counts as a change, while SetUnits(1) on it returns false.
    const bool changed = fProject->Units() != before;
    if (changed)
        fChanged = true;
    return changed;
}

bool TProjectDocument::SetDesignMethod(int nlrfd)
{
    const bool changed = fProject->NLRFD != nlrfd;
    fProject->NLRFD = nlrfd;
    // The table is reshaped even when NLRFD does not change.
    ApplyDesignMethodToTables();
    if (changed)
        fChanged = true;
    return changed;
}

void TProjectDocument::ApplyDesignMethodToTables()
{
    TGridTable& layers = fTables->D;
    const bool lrfd = IsLrfd(*fProject);
    layers.Columns(LayerColumn::kLrfdSideFactor).SetVisible(lrfd);
    layers.Columns(LayerColumn::kLrfdEndFactor).SetVisible(lrfd);
    // With LRFD the factor note is appended; it begins with "\r", which starts its own line.
    layers.Comments = lrfd ? kLimitsNote + kLrfdNote : kLimitsNote;
    layers.Updater();
}
