/*
 * Runs an endless three-step flicker in which each routine ends by starting the next by name. The
 * three routines differ only in the pair and the successor they pass to a shared step.
 */
#include "modes/JetFlame.h"

const eng::ClassInfo& JetFlame::StaticClass() {
  static const eng::ClassInfo info("JetFlame",
                                   {eng::Op("Delay1", &JetFlame::Delay1), eng::Op("Delay2", &JetFlame::Delay2),
                                    eng::Op("Delay3", &JetFlame::Delay3)},
                                   &eng::Component::StaticClass());
  return info;
}

void JetFlame::Start() { StartCoroutine("Delay1"); }

// `next` is held as a bare pointer across the wait, so it must outlive it, as a string literal
// does.
eng::Routine JetFlame::step(int pair, const char* next) {
  co_await eng::Wait(Timee);
  // Left i goes with right i + 1.
  eng::Ref<eng::GameObject>* left[3] = {&L1, &L2, &L3};
  // The right side is shifted by one: pair 1 lights L2 and R3 and turns the other four off.
  eng::Ref<eng::GameObject>* right[3] = {&R2, &R3, &R1};
  for (int i = 0; i < 3; ++i) {
    (*left[i])->SetActive(i == pair);
    (*right[i])->SetActive(i == pair);
  }
  StartCoroutine(next);
}

eng::Routine JetFlame::Delay1() { return step(0, "Delay2"); }
eng::Routine JetFlame::Delay2() { return step(1, "Delay3"); }
eng::Routine JetFlame::Delay3() { return step(2, "Delay1"); }
