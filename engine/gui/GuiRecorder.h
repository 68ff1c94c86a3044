#pragma once
// Per-world record of the immediate-mode GUI calls of the current frame.
// The list starts empty with each frame's first GUI call, so it holds every
// OnGUI pass of the latest frame that drew; read it after RunFrame. A frame
// with no GUI calls reads as empty. Storage is reused frame to frame.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/gui/GuiDrawCall.h"

namespace eng {

class World;

class GuiRecorder : public WorldSystem {
 public:
  explicit GuiRecorder(World& world) : world_(world) {}

  GuiDrawCall& Record(std::string_view kind, const Rect& rect, std::string_view text);
  // The current frame's calls, in call order; valid until the next GUI call.
  std::span<const GuiDrawCall> calls() const;
  // Takes this frame's pointer press once: true for the first caller in the
  // frame the pointer went down.
  bool TakeClick();

 private:
  void beginFrameIfNew();

  World& world_;
  std::vector<GuiDrawCall> storage_;
  size_t count_ = 0;
  uint64_t frame_ = 0;
  uint64_t clickTakenFrame_ = 0;
};

}  // namespace eng
