#pragma once

#include <memory>
#include <typeindex>

class TColumn;
class TGridTable;

// Column kinds by the code under which their definitions are streamed. The five kinds are
// registered from the start: 0 TEnumColumn, 1 TIntColumn, 2 TFloatColumn, 3 TTableColumn,
// 4 TStringColumn.
using TColumnFactory = std::unique_ptr<TColumn> (*)(TGridTable& owner);

void RegisterColumnClass(std::type_index columnClass, TColumnFactory factory, int index);
// Removes every entry of the class.
void UnregisterColumnClass(std::type_index columnClass);
// The code of the class, -1 when it is not registered.
int ColumnClassIndex(std::type_index columnClass);
int ColumnClassIndex(const TColumn& column);
// The factory registered under the code, nullptr when none.
TColumnFactory ColumnClassByIndex(int index);
