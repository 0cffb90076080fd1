#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

// Status values IBORVIK returns.
enum RunStatus : int32_t {
    kStatusNormal = 0,
    kStatusNotRun = 1,            // called with a mode other than 3
    kStatusTzDepthBeyondCurve = 2,
    kStatusTipBelowProfile = 4,
    kStatusNeedAnotherLayer = 7,
    kStatusFileList = 10,         // names.dat missing, short or bad
    kStatusInputMissing = 11,     // the input data file cannot be opened
    kStatusInputRead = 12,        // an item of the input file is missing or not a number
    kStatusOutputFile = 13,       // an output or working file cannot be created or written
    kStatusInputRefused = 14,     // the input lies beyond the engine's limits or would make it fail
    kStatusInternal = 15,         // an unexpected fault of the engine itself
    kStatusNotFinite = 16,        // a result that is not a finite number, or a count beyond its range
};

// Ends a run in an orderly way with a status and a message for the run notes and the report.
class RunStop : public std::runtime_error {
public:
    RunStop(int32_t status, const std::string& message) : std::runtime_error(message), status_(status) {}
    int32_t Status() const { return status_; }

private:
    int32_t status_;
};

} // namespace engine
