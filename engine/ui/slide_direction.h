#pragma once
// Which way a slider's or scrollbar's value grows along its track.
namespace engine {

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// 0 for the x axis, 1 for y.
inline int AxisOf(SlideDirection d) {
  return d == SlideDirection::LeftToRight || d == SlideDirection::RightToLeft ? 0 : 1;
}
// The value grows towards smaller coordinates.
inline bool Reversed(SlideDirection d) { return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom; }

}  // namespace engine
