#pragma once

#include <cstddef>
#include <vector>

class TGridTable;
class TGridTableRegistry;

// A reference to a table: a position in the registry, or an identifier resolved when used.
struct TIntWrapper {
    bool ByIdentifier = false;
    int Value = -1;
};

// References to tables (the templates of a table column).
class TGridTableList {
public:
    explicit TGridTableList(const TGridTableRegistry& registry) : fRegistry(&registry) {}

    int Count() const { return static_cast<int>(fItems.size()); }
    const TIntWrapper& Item(int index) const { return fItems.at(static_cast<size_t>(index)); }

    void Add(int tableIndex) { Insert(Count(), tableIndex); }
    void Add(const TGridTable* table) { Insert(Count(), table); }
    void AddByIdent(int identifier) { InsertByIdent(Count(), identifier); }
    void Insert(int index, int tableIndex);
    void Insert(int index, const TGridTable* table);
    void InsertByIdent(int index, int identifier);
    void Delete(int index);
    // Pads with empty references (position -1) or drops references from the end.
    void Resize(int count);

    // The position of reference index, resolved through the identifier when it is one.
    int TableIndices(int index) const;
    void SetTableIndex(int index, int tableIndex);
    // The table of reference index; nullptr when the position is -1 or names no live table.
    TGridTable* Elements(int index) const;
    void SetElements(int index, const TGridTable* table);

private:
    const TGridTableRegistry* fRegistry;
    std::vector<TIntWrapper> fItems;
};
