#pragma once

#include <string>
#include <vector>

class TGridTable;

// The pages of the soil parameter dialog, one per group of soil types.
enum class TSoilPage { Sand, Clay, Rock, DecomposedRock, WeakRock, Gravel };
inline constexpr int kSoilPageCount = 6;

TSoilPage PageOfSoilType(int soilType);
// The tab text of a page ("Sand", "Clay", "Rock", "Decomp. Rock", "Weak Rock", "Gravel").
std::string PageTabName(TSoilPage page);
// The title the page shows for a soil type.
std::string PageTitle(int soilType);

// How a value is held: a real, a whole number (blow counts), or the weak-rock interface condition
// chosen from a list (1 to 4, 0 for none).
enum class TSoilFieldKind { Real, Whole, Choice };

// One value of a page: its caption, its top and bottom controls, its column in the layer's parameter
// sub-table (row 0 top, row 1 bottom) and its units string. Loading, storing and copying all read this table.
struct TSoilField {
    TSoilPage page;
    const char* caption;
    const char* topControl;
    const char* bottomControl;
    int column;
    const char* units;
    TSoilFieldKind kind = TSoilFieldKind::Real;
};

// Every field, page by page, in the order the pages show them.
const std::vector<TSoilField>& SoilFields();
std::vector<const TSoilField*> FieldsOfPage(TSoilPage page);

// The field's value in one row of a layer's sub-table.
long double ReadSoilField(const TGridTable& parameters, const TSoilField& field, int row);
// Stores a value; whole numbers and choices are taken to the nearest integer (halfway to even).
// False, storing nothing, for a whole number beyond 32 bits.
bool WriteSoilField(TGridTable& parameters, const TSoilField& field, int row, long double value);

// Side-friction methods of sand: 1 Ko, 2 Beta, 3 Chen and Kulhawy (2002).
inline constexpr int kKoMethod = 1;
inline constexpr int kBetaMethod = 2;
inline constexpr int kChenKulhawyMethod = 3;
// The method a sand layer's method cell selects: 1, 2 or 3; any other value selects the Ko method.
int SandMethodOfCell(int cell);
// Whether a sand column is used by a method: Ko only by the Ko method, Beta only by the Beta method,
// the exponent m only by Chen and Kulhawy, the interface angle by Ko and Chen and Kulhawy; every other
// column by all. A column a method does not use is enabled only with the methods that use it, and is
// stored as 0.
bool SandColumnInUse(int column, int method);

// The notes of the sand page and the methods they are shown with.
struct TSandNote {
    const char* text;
    bool shownWith[3];  // Ko, Beta, Chen and Kulhawy
};
const std::vector<TSandNote>& SandNotes();
