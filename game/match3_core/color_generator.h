#pragma once
// The colour of a new item.
class SquareM3;

class ColorGenerator {
 public:
  // A colour drawn from the level's colour limit that would not complete a line with
  // the items around `square`; when all colours but one (or all) would, the first draw
  // stands. The other arguments do not change the result.
  static int GenColor(const SquareM3* square, int maxColors, int exceptColor, bool onlyNONEType);
};
