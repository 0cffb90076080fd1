#include "run_driver.h"
#include "run_state.h"
#include "run_status.h"

#include <cstdint>
#include <memory>

// The engine's one exported entry (see borvik_engine.h). No exception leaves it.
extern "C" __attribute__((visibility("default"))) int32_t IBORVIK(int32_t mode)
{
    if (mode != engine::kRunMode)
        return engine::kStatusNotRun;
    try {
        auto run = std::make_unique<engine::RunState>();
        engine::RunEngine(*run);
        return run->status;
    } catch (...) {
        return engine::kStatusInternal;
    }
}
