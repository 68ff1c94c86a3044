#pragma once
// Program start: every game static back to its program-start value, the
// random generator seeded afresh and the captured log emptied. Tests call it
// between cases; a run starts with it.
namespace eng {
void ResetProgram();
}
