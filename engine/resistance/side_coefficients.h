#pragma once

namespace engine {

// Side-friction coefficients beta at a depth z (ft), shared by the estimates and the slice computation.

// Sand: 1.5 - 0.135 sqrt(z), reduced by N / 15 when 0 < N < 15; held between 0.25 and 1.2.
float SandBeta(float z, float blowCount);
// Gravelly sand: 2.0 - 0.15 (0.3048 z)^0.75, held between 0.25 and 1.8.
float GravellySandBeta(float z);
// Gravel: 3.4 exp(-0.025908 z), held between 0.25 and 3.0.
float GravelBeta(float z);

} // namespace engine
