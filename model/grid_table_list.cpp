/*
 * Keeps an ordered list of table references, each either a registry position or an identifier, and
 * resolves them through the registry only when asked. A reference set from a table pointer stores
 * that table's position at the time of the call. Identifier references are looked up again on each
 * use, so they keep finding their table when positions shift.
 */
#include "grid_table_list.h"

#include "checks.h"
#include "exceptions.h"
#include "grid_table_registry.h"

namespace {

void CheckIndex(bool inRange)
{
    RaiseUnless<EListError>(inRange, "Index out of bounds");
}

} // namespace

void TGridTableList::Insert(int index, int tableIndex)
{
    CheckIndex(index >= 0 && index <= Count());
    fItems.insert(fItems.begin() + index, TIntWrapper{false, tableIndex});
}

void TGridTableList::Insert(int index, const TGridTable* table)
{
    // A null table, or one the registry does not hold, is stored as position -1.
    Insert(index, table ? fRegistry->PositionOf(table) : -1);
}

void TGridTableList::InsertByIdent(int index, int identifier)
{
    CheckIndex(index >= 0 && index <= Count());
    fItems.insert(fItems.begin() + index, TIntWrapper{true, identifier});
}

void TGridTableList::Delete(int index)
{
    CheckIndex(index >= 0 && index < Count());
    fItems.erase(fItems.begin() + index);
}

void TGridTableList::Resize(int count)
{
    fItems.resize(static_cast<size_t>(count), TIntWrapper{false, -1});
}

int TGridTableList::TableIndices(int index) const
{
    const TIntWrapper& item = Item(index);
    // An identifier that no live table holds resolves to -1, and Elements then returns nullptr.
    return item.ByIdentifier ? fRegistry->PositionOfIdentifier(item.Value) : item.Value;
}

void TGridTableList::SetTableIndex(int index, int tableIndex)
{
    fItems.at(static_cast<size_t>(index)) = TIntWrapper{false, tableIndex};
}

TGridTable* TGridTableList::Elements(int index) const
{
    return fRegistry->TableAt(TableIndices(index));
}

void TGridTableList::SetElements(int index, const TGridTable* table)
{
    SetTableIndex(index, table ? fRegistry->PositionOf(table) : -1);
}
