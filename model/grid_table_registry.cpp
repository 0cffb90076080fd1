/*
 * Lists live tables in creation order and answers lookups by position or identifier with linear
 * searches.
 */
#include "grid_table_registry.h"

#include "grid_table.h"

#include <algorithm>

int TGridTableRegistry::PositionOf(const TGridTable* table) const
{
    auto found = std::find(fTables.begin(), fTables.end(), table);
    return found == fTables.end() ? -1 : static_cast<int>(found - fTables.begin());
}

TGridTable* TGridTableRegistry::TableAt(int position) const
{
    return position >= 0 && position < Count() ? fTables[static_cast<size_t>(position)] : nullptr;
}

int TGridTableRegistry::PositionOfIdentifier(int identifier) const
{
    if (identifier < 0)
        return -1;
    for (int i = 0; i < Count(); ++i)
        if (fTables[static_cast<size_t>(i)]->Identifier() == identifier)
            return i;
    return -1;
}

void TGridTableRegistry::Remove(TGridTable* table)
{
    // Removing a table moves every later table down one position, which changes what a stored
    // position resolves to.
    std::erase(fTables, table);
}

int TGridTableRegistry::NextIdentifier()
{
    // The counter only grows and skips values a live table already holds. Example: with the
    // counter at 4 and a table holding 5, the result is 6.
    do
        ++fIdentifierCounter;
    while (PositionOfIdentifier(fIdentifierCounter) >= 0);
    return fIdentifierCounter;
}
