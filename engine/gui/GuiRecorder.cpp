/*
 * Keeps one frame's GUI calls in a reused vector, where count_ marks how many entries are live.
 * The world's frame number, not an explicit reset, decides when the list restarts and whether the
 * press is still free.
 */
#include "engine/gui/GuiRecorder.h"

#include "engine/core/World.h"

namespace eng {

void GuiRecorder::beginFrameIfNew() {
  const uint64_t now = world_.clock().frame;
  if (now == frame_) return;
  frame_ = now;
  count_ = 0;
}

GuiDrawCall& GuiRecorder::Record(std::string_view kind, const Rect& rect, std::string_view text) {
  beginFrameIfNew();
  if (count_ == storage_.size()) storage_.emplace_back();
  GuiDrawCall& c = storage_[count_++];
  c.kind.assign(kind);
  c.rect = rect;
  c.text.assign(text);
  // A reused entry still holds old values; color, depth and matrix are left for the caller to
  // overwrite.
  c.hit = false;
  c.style = GUIStyle{};
  return c;
}

std::span<const GuiDrawCall> GuiRecorder::calls() const {
  if (frame_ != world_.clock().frame) return {};
  return {storage_.data(), count_};
}

bool GuiRecorder::TakeClick() {
  const uint64_t now = world_.clock().frame;
  if (!world_.input().pointerDownThisFrame() || clickTakenFrame_ == now) return false;
  clickTakenFrame_ = now;
  return true;
}

}  // namespace eng
