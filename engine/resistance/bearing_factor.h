#pragma once

namespace engine {

// Bearing factor Nc of clay and shale from the undrained shear strength (psf) and the ratio of shaft length to
// base diameter: 6.5 up to 500 psf rising to 9 at 2000 psf, reduced by (2/3)(1 + L/D / 6) below L/D 3.
float ClayBearingFactor(float cohesionPsf, float lengthOverDiameter);

// Reduction of clay end bearing for bases wider than 6.25 ft, from the depth z (ft), the base diameter (ft) and
// the undrained shear strength (tsf); 1 for smaller bases.
float LargeBaseReduction(float z, float baseDiameter, float cohesionTsf);

} // namespace engine
