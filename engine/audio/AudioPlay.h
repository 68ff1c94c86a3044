#pragma once
// One play an AudioSource accepted, as kept in its plays().
#include <cstdint>
#include <string>

namespace eng {

struct AudioPlay {
  std::string clip;
  float volume = 1.0f;  // source volume times the one-shot scale
  bool oneShot = false;
  bool muted = false;  // the source's mute, or nothing would hear it
  uint64_t frame = 0;
};

}  // namespace eng
