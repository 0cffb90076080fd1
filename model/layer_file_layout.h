#pragma once

#include <vector>

// The items of a layer's two type lines in the project file, shared by its writer and readers.
enum class TLayerItemSource {
    Sub,          // a column of the layer's parameter sub-table (the line's row)
    Layer,        // a column of the soil-layer table D
    Placeholder,  // written as "0.0", read and dropped
    Dropped,      // an item of the older layouts, read and dropped
};

struct TLayerItem {
    TLayerItemSource source;
    int column = 0;
    bool integer = false;
};

// The items of one type line of a soil type (1 to 9) before its two LRFD resistance factors
// (D 5 and D 6), which a line may leave out. olderLayout: the sand line of the ".kqd" layouts.
const std::vector<TLayerItem>& TypeLineItems(int soilType, bool olderLayout);

// The text of a placeholder item.
constexpr const char* kPlaceholderItem = "0.0";
