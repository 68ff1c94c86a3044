/*
 * Turns a step list into the one-line notation of the pattern table, so that tests can compare
 * steps with plain strings.
 */
#pragma once
// Statement lists written back as the table writes them ("27+ 28- ON SCHED").
#include <string>

#include "filler/FillerProgram.h"

namespace fillertest {

inline std::string Text(const filler::Steps& steps) {
  std::string out;
  for (const filler::Step& s : steps) {
    // The space goes before each word but the first, so the text has none at either end and can
    // equal a pattern exactly.
    if (!out.empty()) out += ' ';
    switch (s.statement) {
      case filler::Statement::Toggle:
        out += std::to_string(s.target) + (s.enable ? "+" : "-");
        break;
      case filler::Statement::SwitchOn:
        out += "ON";
        break;
      case filler::Statement::SwitchOff:
        out += "OFF";
        break;
      case filler::Statement::Schedule:
        out += "SCHED";
        break;
      case filler::Statement::Store:
        out += "STORE";
        break;
    }
  }
  return out;
}

}  // namespace fillertest
