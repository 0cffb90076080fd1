#pragma once

#include <functional>
#include <vector>

class TGridTable;

// The tables of one window and what they share: every live table in creation order (where table
// columns find their templates by identifier or position), the identifier counter, the user's
// decimal separator for cell texts, and the service that opens a table's editor window.
class TGridTableRegistry {
public:
    TGridTableRegistry() = default;
    TGridTableRegistry(const TGridTableRegistry&) = delete;
    TGridTableRegistry& operator=(const TGridTableRegistry&) = delete;

    int Count() const { return static_cast<int>(fTables.size()); }
    // Position of the table in creation order, -1 when it is not here.
    int PositionOf(const TGridTable* table) const;
    // The table at the position, nullptr when negative or past the end.
    TGridTable* TableAt(int position) const;
    // Position of the first table with the identifier, -1 when none or when it is negative.
    int PositionOfIdentifier(int identifier) const;
    TGridTable* TableWithIdentifier(int identifier) const { return TableAt(PositionOfIdentifier(identifier)); }

    // Decimal separator of cell texts (the user's number format).
    char DecimalSeparator = '.';
    // Creates the editor window of a table (which attaches itself to it); unset, tables have no
    // editor.
    std::function<void(TGridTable& table, bool modal)> CreateEditor;

private:
    friend class TGridTable;
    void Add(TGridTable* table) { fTables.push_back(table); }
    void Remove(TGridTable* table);
    // The next value of the counter that no live table holds.
    int NextIdentifier();

    std::vector<TGridTable*> fTables;
    int fIdentifierCounter = 0;
};
