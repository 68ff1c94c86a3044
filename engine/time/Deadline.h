#pragma once
// When a deadline on one of the world's clocks counts as met.
//
// The clocks add up the driver's float frame times, so after n frames a clock
// reads the intended time only within a few float roundings: 0.02f is a
// little under 0.02, and fifty such frames fall just short of 1 s. A deadline
// `seconds` after `start` is therefore met from the clock reading that is
// within float precision of it: a relative 2^-22 of the duration (a few
// roundings of the frame time, the time scale and the duration itself), less
// 1 ns. At 0.02 s frames a 1 s wait is met on the 50th frame and a 0.1 s wait
// on the 5th; a deadline more than that precision past a frame is not met in
// that frame. A duration of 0 or less (or not a number) is met at once.
namespace eng {

constexpr double kDeadlineRelativeSlack = 1.0 / (1 << 22);
constexpr double kDeadlineSlack = 1e-9;

// The clock reading from which the deadline counts as met.
constexpr double DeadlineMetAt(double start, double seconds) {
  if (!(seconds > 0)) return start - kDeadlineSlack;
  return start + (seconds - seconds * kDeadlineRelativeSlack) - kDeadlineSlack;
}

}  // namespace eng
