#pragma once

namespace engine {

// Empirical charts and tables of the weak-rock socket model. Every reading holds the end value beyond a
// chart's first or last row or column.

// Normal-stress factor M of the fresh concrete, by slump (in) and depth of the socket middle zc (ft).
float LookupNormalStressFactor(float slumpIn, float depthFt);
// Adhesion factor alpha, by normal stress over atmospheric pressure and compressive strength qu (psf).
float LookupAlphaFactor(float stressRatio, float quPsf);
// Softening parameter n of smooth sockets, by Em / normal stress and qu / atmospheric pressure.
// Above the chart's last row (Em / normal stress 3000) the last row holds.
float LookupWeakRockChart(float modulusRatio, float strengthRatio);

// Rock-mass to intact modulus ratio Em/Ei by RQD (percent), for closed or open joints.
float WeakRockModulusRatio(float rqd, bool closedJoints);
// Side-resistance reduction factor for jointing, by Em/Ei.
float JointReductionFactor(float modulusRatio);

} // namespace engine
