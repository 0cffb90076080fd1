#pragma once

#include "borvik_engine.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

// Ends a run in an orderly way with a status and a message for the run notes and the report.
class RunStop : public std::runtime_error {
public:
    RunStop(int32_t status, const std::string& message) : std::runtime_error(message), status_(status) {}
    int32_t Status() const { return status_; }

private:
    int32_t status_;
};

} // namespace engine
