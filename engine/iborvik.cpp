#include "run_driver.h"
#include "run_state.h"
#include "run_status.h"

#include <cstdint>
#include <memory>

// The engine's one exported entry: mode 3 runs one analysis from names.dat in the current directory and returns
// its status; any other mode returns 1 and touches nothing. No exception leaves it.
extern "C" __attribute__((visibility("default"))) int32_t IBORVIK(int32_t mode)
{
    if (mode != 3)
        return engine::kStatusNotRun;
    try {
        auto run = std::make_unique<engine::RunState>();
        engine::RunEngine(*run);
        return run->status;
    } catch (...) {
        return engine::kStatusInternal;
    }
}
