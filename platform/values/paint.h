// Paint: a solid colour (kind 0) or a gradient (kinds 1-3) over counted gradient stops.
//
//   Paint solid = Paint::solid(Color::from_argb(0xFF000000));      // no allocation
//   Paint g = Paint::gradient(PaintKind::linear, stops);            // shares the stop array
//   Paint h = g;                                                    // clone: array count +1
//
// The three gradient kinds hold the same payload and are cloned, compared and released alike;
// only the brush operations interpret the kind. Equality: kinds, then for a solid the channels,
// for a gradient the stop count and each stop's position (IEEE, so NaN never equal) then colour.
#pragma once

#include <utility>

#include "platform/text/counted.h"
#include "platform/values/color.h"

namespace ui {

struct GradientStop {
  Color color;
  f32 position = 0;
};
static_assert(sizeof(GradientStop) == 8);

enum class PaintKind : u32 { solid = 0, linear = 1, radial = 2, conic = 3 };

class Paint {
 public:
  Paint() noexcept = default;  // transparent solid colour
  static Paint solid(Color color) noexcept {
    Paint p;
    p.color_ = color;
    return p;
  }
  static Paint gradient(PaintKind kind, CountedArray<GradientStop> stops) noexcept {
    Paint p;
    p.kind_ = kind == PaintKind::solid ? PaintKind::linear : kind;
    p.stops_ = std::move(stops);
    return p;
  }

  PaintKind kind() const noexcept { return kind_; }
  bool is_solid() const noexcept { return kind_ == PaintKind::solid; }
  Color color() const noexcept { return color_; }  // kind 0 only
  const CountedArray<GradientStop>& stops() const noexcept { return stops_; }  // kinds 1-3

  friend bool operator==(const Paint& a, const Paint& b) noexcept {
    if (a.kind_ != b.kind_) return false;
    if (a.is_solid()) return a.color_ == b.color_;
    const u64 n = a.stops_.size();
    if (n != b.stops_.size()) return false;
    for (u64 i = 0; i < n; ++i) {
      const GradientStop& x = a.stops_[i];
      const GradientStop& y = b.stops_[i];
      if (!(x.position == y.position)) return false;
      if (!(x.color == y.color)) return false;
    }
    return true;
  }

 private:
  PaintKind kind_ = PaintKind::solid;
  Color color_{};                      // kind 0
  CountedArray<GradientStop> stops_;   // kinds 1-3; the shared empty array for a solid colour
};

}  // namespace ui
