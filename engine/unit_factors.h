#pragma once

namespace engine {

// Conversion factors of SI input to the engine's English units, used with exactly these values.
inline constexpr float kFeetPerMetre = 3.2808f;
inline constexpr float kTonsPerKilonewton = 0.1124f;
inline constexpr float kPcfPerKilonewtonPerCubicMetre = 6.3659f;
inline constexpr float kPsfPerKilopascal = 20.885f;

} // namespace engine
