/*
 * Fixes a centred picture rectangle once, in the constructor, and then maps window points by
 * subtracting its corner, either rejecting points in the bars or pulling them to the edge.
 */
#include "hosts/common/letterbox.h"

#include <algorithm>
#include <cmath>

namespace silabeo {

Letterbox::Letterbox(int outputWidth, int outputHeight)
    : outW_(std::max(outputWidth, 1)), outH_(std::max(outputHeight, 1)) {
  w_ = outW_;
  h_ = outH_;
  float aspect = static_cast<float>(outW_) / static_cast<float>(outH_);
  // At most one side shrinks: 2000x900 is wider than 16:9, so w_ becomes 1600 and x_ 200.
  if (aspect > kWidest) {
    w_ = std::max(1, static_cast<int>(std::lround(static_cast<float>(outH_) * kWidest)));
  } else if (aspect < kNarrowest) {
    h_ = std::max(1, static_cast<int>(std::lround(static_cast<float>(outW_) / kNarrowest)));
  }
  x_ = (outW_ - w_) / 2;
  y_ = (outH_ - h_) / 2;
}

std::optional<Vec2> Letterbox::inside(Vec2 device) const {
  Vec2 p{device.x - static_cast<float>(x_), device.y - static_cast<float>(y_)};
  // Negated as a whole so that a NaN coordinate, which fails each comparison, counts as outside.
  if (!(p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(w_) && p.y < static_cast<float>(h_))) return std::nullopt;
  return p;
}

Vec2 Letterbox::clamped(Vec2 device) const {
  auto pull = [](float v, int size) {
    // Clamping would let NaN through; infinities also become 0 here, not the far edge.
    if (!std::isfinite(v)) return 0.0f;
    return std::clamp(v, 0.0f, static_cast<float>(size - 1));
  };
  return {pull(device.x - static_cast<float>(x_), w_), pull(device.y - static_cast<float>(y_), h_)};
}

}  // namespace silabeo
