#pragma once

namespace engine {

// Height of the cylindrical toe below a bell, ft: 0.25 ft up to a 3.52 ft stem, 0.5 ft beyond.
float BellToeHeight(float diam);

// Height from the end of the stem to the base, ft, of a shaft of stem diameter `diam` (ft); 0 without a bell
// (ratio truncated to an integer is 0). The bell angle is in degrees from the vertical; the toe below the bell
// is included.
float BellHeight(float diam, float ratio, float bellAngle);

} // namespace engine
