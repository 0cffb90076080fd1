#pragma once

#include "run_state.h"

#include <cstdint>

namespace engine {

// The last guard behind the input's bounds: a count that would not fit its integer, or a result that is not a
// finite number about to be written, stops the run with kStatusNotFinite and names the quantity (the driver
// adds the case).

// The count or row number trunc(value).
int32_t CountFrom(float value, const char* quantity);

// Every column of the case's result rows.
void RequireFiniteResultRows(const RunState& run);

// Every point of the case's load-settlement tables.
void RequireFiniteSettlement(const RunState& run);

} // namespace engine
