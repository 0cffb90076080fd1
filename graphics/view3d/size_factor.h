#pragma once

// The size factor of the capacity diagrams, one click of the up-down button further: through 1, 2,
// ..., 9 times the power of ten of its decade (up from 9 gives 10, up from 10 gives 20, down from 1
// gives 0.9). A factor of 0 or below becomes 1. `direction` is +1 up, -1 down.
long double StepSizeFactor(long double value, int direction);
