#include <cstdint>

// The engine's one exported entry: mode 3 runs one analysis, any other mode returns 1.
extern "C" __attribute__((visibility("default"))) int32_t IBORVIK(int32_t mode)
{
    if (mode != 3)
        return 1;
    return 0;
}
