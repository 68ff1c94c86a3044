#pragma once
// Program start: every game static back to its program-start value and the
// captured log emptied. Tests call it between cases; a run starts with it.
namespace eng {
void ResetProgram();
}
