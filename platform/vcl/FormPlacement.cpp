#include "platform/vcl/FormPlacement.h"

#include <algorithm>

namespace {

int Fit(int start, int size, int areaStart, int areaSize) {
  // The far edge first, then the near one: the near edge (the title bar,
  // the left edge) wins when the frame is larger than the area.
  start = std::min(start, areaStart + areaSize - size);
  return std::max(start, areaStart);
}

}  // namespace

void CentredFramePosition(const TFrameRect& owner, int width, int height, const TFrameRect& area,
                          int& left, int& top) {
  left = Fit(owner.Left + (owner.Width - width) / 2, width, area.Left, area.Width);
  top = Fit(owner.Top + (owner.Height - height) / 2, height, area.Top, area.Height);
}
