#include "loading_windows.h"

#include "bound_entry.h"
#include "data_edit.h"
#include "fields_window.h"
#include "program_data.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

// fGiven picks the title, the caption, the units string ("L2" for a length, "F2" for a load) and
// whether the main entry edits PD or LPD. The reduction factor is capped at 1 and is read only for
// uplift. In the length window, the factor can be edited only while uplift is chosen. Storing a
// positive value for one quantity clears the other.
TLoadingWindow::TLoadingWindow(TMainForm& main, TGiven given) : TInputWindow(main), fGiven(given)
{
    const bool length = given == TGiven::ShaftLength;
    setWindowTitle(length ? "Drilled Shaft Length" : "Specification of Design Load");
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* mainGrid = new QGridLayout;
    fMain = &AddEntry(*mainGrid, 0, 0, length ? "Enter the proposed &length" : "Enter the &design load",
                      length ? "L2" : "F2", kFileRealMax);
    layout->addLayout(mainGrid);

    auto* group = new QGroupBox("Type of Loading");
    auto* groupLayout = new QGridLayout(group);
    OptStatic = new QRadioButton("C&ompression");
    OptCyclic = new QRadioButton("&Uplift ");
    groupLayout->addWidget(OptStatic, 0, 0, 1, 2);
    groupLayout->addWidget(OptCyclic, 1, 0, 1, 2);
    fReduction = &AddEntry(*groupLayout, 2, 0, "&Reduction factor for uplift loading", "", 1);
    // Gives the factor a starting value of 1. It stays at 1 when the project is compression,
    // because loading sets RCYCL only for uplift.
    fReduction->Load(1);
    layout->addWidget(group);

    for (TBoundEntry* entry : {fMain, fReduction})
        connect(&entry->Edit(), &QLineEdit::textEdited, this, [this] { MarkChanged(); });
    // Only the length window ties the factor's enabled state to the uplift button; in the
    // design-load window the factor stays enabled.
    if (length)
        connect(OptCyclic, &QRadioButton::toggled, this, [this] { ShowReduction(); });
}

TDataEdit& TLoadingWindow::MainEntry() const
{
    return fMain->Edit();
}

TDataEdit& TLoadingWindow::ReductionEntry() const
{
    return fReduction->Edit();
}

void TLoadingWindow::ShowReduction()
{
    ReductionEntry().setEnabled(OptCyclic->isChecked());
}

void TLoadingWindow::LoadFromProject()
{
    const TProgramData& project = Project();
    for (TBoundEntry* entry : {fMain, fReduction})
        entry->Edit().SetUnits(project.Units());
    fMain->Load(fGiven == TGiven::ShaftLength ? project.PD : project.LPD);
    // KCYCL 1 shows compression. Any other value shows uplift together with its factor.
    if (project.KCYCL == 1) {
        OptStatic->setChecked(true);
    } else {
        OptCyclic->setChecked(true);
        fReduction->Load(project.RCYCL);
    }
    if (fGiven == TGiven::ShaftLength)
        ShowReduction();
}

bool TLoadingWindow::StoreToProject()
{
    const bool uplift = OptCyclic->isChecked();
    // The factor is read only for uplift, so values[1] exists only in that case. Compression
    // stores RCYCL as 1.
    std::vector<TBoundEntry*> entries{fMain};
    if (uplift)
        entries.push_back(fReduction);
    const std::optional<std::vector<long double>> values = ReadEntries(entries);
    if (!values)
        return false;
    TProgramData& project = Project();
    const int32_t kcycl = uplift ? 2 : 1;
    const long double rcycl = uplift ? (*values)[1] : 1.0L;
    // Radio buttons do not mark changes when clicked, so a change of loading type or factor is
    // marked here. For example, KCYCL 1 with uplift now chosen gives kcycl 2, which differs and
    // marks the project changed.
    if (project.KCYCL != kcycl || project.RCYCL != rcycl)
        MarkChanged();
    if (fGiven == TGiven::ShaftLength) {
        project.PD = (*values)[0];
        // A length of 30 sets LPD to 0. A length of 0 leaves the design load as it was.
        if (project.PD > 0)
            project.LPD = 0;
    } else {
        project.LPD = (*values)[0];
        if (project.LPD > 0)
            project.PD = 0;
    }
    project.KCYCL = kcycl;
    project.RCYCL = rcycl;
    return true;
}
