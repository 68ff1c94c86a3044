#pragma once
// The scripts the scene tests play: playthroughs under playthrough/ and
// test-only scripts under tests/scenes/scripts/, read from the source tree.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace scenetest {

inline std::string ReadSourceFile(const std::string& relative) {
  const std::string path = std::string(GAME_SOURCE_DIR) + "/" + relative;
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string ReadPlaythrough(const std::string& name) { return ReadSourceFile("playthrough/" + name); }
inline std::string ReadTestScript(const std::string& name) { return ReadSourceFile("tests/scenes/scripts/" + name); }

}  // namespace scenetest
