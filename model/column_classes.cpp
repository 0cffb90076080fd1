/*
 * Keeps a registry pairing each column class with a factory and a numeric code, so streamed
 * definitions can name a kind by its code and rebuild it.
 */
#include "column_classes.h"

#include "enum_column.h"
#include "float_column.h"
#include "int_column.h"
#include "string_column.h"
#include "table_column.h"

#include <algorithm>
#include <vector>

namespace {

struct TColumnTypeStorage {
    std::type_index ColumnClass;
    TColumnFactory Factory;
    int Index;
};

template <class C>
TColumnTypeStorage Entry(int index)
{
    return {typeid(C), [](TGridTable& owner) -> std::unique_ptr<TColumn> { return std::make_unique<C>(owner); },
            index};
}

std::vector<TColumnTypeStorage>& Registry()
{
    // A function-local static filled with the five built-in kinds on first use, so registrations
    // made during static initialisation find it ready.
    static std::vector<TColumnTypeStorage> registry{Entry<TEnumColumn>(0), Entry<TIntColumn>(1),
                                                    Entry<TFloatColumn>(2), Entry<TTableColumn>(3),
                                                    Entry<TStringColumn>(4)};
    return registry;
}

} // namespace

void RegisterColumnClass(std::type_index columnClass, TColumnFactory factory, int index)
{
    // No duplicate check; lookups return the first match, so a built-in entry wins over a later
    // one with the same class or code.
    Registry().push_back({columnClass, factory, index});
}

void UnregisterColumnClass(std::type_index columnClass)
{
    std::erase_if(Registry(), [&](const TColumnTypeStorage& entry) { return entry.ColumnClass == columnClass; });
}

int ColumnClassIndex(std::type_index columnClass)
{
    for (const TColumnTypeStorage& entry : Registry())
        if (entry.ColumnClass == columnClass)
            return entry.Index;
    return -1;
}

int ColumnClassIndex(const TColumn& column)
{
    // typeid of a polymorphic reference gives the column's dynamic class.
    return ColumnClassIndex(typeid(column));
}

TColumnFactory ColumnClassByIndex(int index)
{
    for (const TColumnTypeStorage& entry : Registry())
        if (entry.Index == index)
            return entry.Factory;
    return nullptr;
}
