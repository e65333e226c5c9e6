// Keeps the desktop's scale a whole number before the toolkit starts. The face is pixel art
// enlarged pixel for pixel; at 1.5 its rows and stripes would come out uneven, so a fractional
// scale is rounded to the nearest whole one (1.5 and above to 2, below to 1).
#pragma once

namespace brine {

class WholePixelScale {
  public:
    static void Prepare();
};

}  // namespace brine
