#include <gtest/gtest.h>

#include "engine/core/Program.h"

namespace {
// Every case starts from program start: game statics and the log reset.
class ResetProgramListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { eng::ResetProgram(); }
};
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetProgramListener);
  return RUN_ALL_TESTS();
}
