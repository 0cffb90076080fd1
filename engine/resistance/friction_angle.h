#pragma once

namespace engine {

// Friction angle of sand, degrees, from the SPT blow count and the vertical effective stress in psf, read from
// the chart of angle against blow count at 0, 20 and 40 psi. A blow count of 0 or less gives 0; blow counts
// above 90 are read at 90. The angle never exceeds 45 degrees.
float EstimateFrictionAngle(float blowCount, float stressPsf);

} // namespace engine
