/*
 * Reads and writes the cursor state held by the current world's input, so settings belong to that
 * world and not to the process.
 */
#include "engine/input/Cursor.h"

#include "engine/core/World.h"

namespace eng {
namespace {
CursorState& cursor() { return World::Get().input().cursor(); }
}  // namespace

CursorLockMode Cursor::lockState() { return cursor().lockState; }
void Cursor::setLockState(CursorLockMode mode) { cursor().lockState = mode; }
bool Cursor::visible() { return cursor().visible; }
void Cursor::setVisible(bool on) { cursor().visible = on; }

}  // namespace eng
