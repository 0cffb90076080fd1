/*
 * Keeps the number behind a numeric entry, so that reading it back returns the loaded value
 * unchanged unless the user altered the text. Three signal handlers track whether the text was
 * edited and whether the entry was checked when it was left. Read uses these flags to avoid a
 * second message for a refusal the entry already showed.
 */
#include "bound_entry.h"

#include "data_edit.h"
#include "exceptions.h"

#include <QTimer>

#include <algorithm>

TBoundEntry::TBoundEntry(TDataEdit& edit) : QObject(&edit), fEdit(&edit)
{
    connect(&edit, &QLineEdit::textEdited, this, [this] { fEditedSinceCheck = true; });
    connect(&edit, &TDataEdit::exited, this, [this] {
        fEditedSinceCheck = false;
        fCheckedSinceRead = true;
    });
    // A check belongs to the click or key that left the entry (after its message); a later command checks anew.
    connect(&edit, &TDataEdit::evaluated, this,
            [this] { QTimer::singleShot(0, this, [this] { fCheckedSinceRead = false; }); });
}

void TBoundEntry::Load(long double value)
{
    fEdit->SetNumber(value);
    // Clamped the same way the entry clamps what it shows, so the kept value matches the displayed
    // text.
    fKept = std::clamp(value, fEdit->MinVal(), fEdit->MaxVal());
    fShownText = fEdit->text();
    fEditedSinceCheck = false;
    fCheckedSinceRead = false;
}

std::optional<long double> TBoundEntry::Read()
{
    // A refusal already shown when the entry was left, with no edit since, only takes the focus
    // back without another message.
    const bool refusedWhenLeft = fCheckedSinceRead && !fEditedSinceCheck && !fEdit->OK();
    fCheckedSinceRead = false;
    if (refusedWhenLeft) {
        fEdit->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    if (fEdit->text() == fShownText)
        return fKept;
    std::optional<long double> typed;
    try {
        typed = fEdit->Number();
    } catch (const EAssignError&) {
    }
    const bool accepted = fEdit->CloseQuery();
    fCheckedSinceRead = false;
    if (!accepted || !typed) {
        fEdit->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    fKept = *typed;
    fShownText = fEdit->text();
    return fKept;
}
