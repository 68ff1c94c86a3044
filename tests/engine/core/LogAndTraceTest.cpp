/*
 * Checks the two bounded captures: the log, which is shared by the whole program, and the trace,
 * which belongs to a world and can also stream to a listener. Both keep the newest entries up to a
 * fixed capacity and count what they drop. The tests overfill them and compare the oldest and
 * newest entries, the drop counts and the heap use. Since the log is static, its counts depend on
 * what was written before.
 */
#include <gtest/gtest.h>

#include <string>

#include "AllocationCounter.h"
#include "CoreTestSupport.h"
#include "engine/core/Log.h"

using namespace coretest;

TEST(Log, KeepsTheLastLinesAndCountsWhatItDropped) {
  const size_t extra = 25;
  for (size_t i = 0; i < eng::Log::kCapacity + extra; ++i) eng::Log::Write("line " + std::to_string(i));
  ASSERT_EQ(eng::Log::Lines().size(), eng::Log::kCapacity);
  EXPECT_EQ(eng::Log::Dropped(), extra);
  EXPECT_EQ(eng::Log::Lines().front(), "line " + std::to_string(extra));
  EXPECT_EQ(eng::Log::Lines().back(), "line " + std::to_string(eng::Log::kCapacity + extra - 1));
  eng::Log::Clear();
  EXPECT_TRUE(eng::Log::Lines().empty());
  EXPECT_EQ(eng::Log::Dropped(), 0u);
}

TEST(Trace, KeepsTheLastEventsAndTheListenerHearsEveryOne) {
  eng::World w;
  size_t heard = 0;
  std::string last;
  w.trace().SetListener([&](const eng::TraceEvent& e) {
    ++heard;
    last = e.text;
  });
  const size_t total = eng::Trace::kCapacity + 40;
  for (size_t i = 0; i < total; ++i) w.trace().Add("ad", "request " + std::to_string(i));
  EXPECT_EQ(heard, total);
  EXPECT_EQ(last, "request " + std::to_string(total - 1));
  ASSERT_EQ(w.trace().events().size(), eng::Trace::kCapacity);
  EXPECT_EQ(w.trace().dropped(), 40u);
  EXPECT_EQ(w.trace().events().front().text, "request 40");
  // Count looks at the retained events only, so it gives the capacity and not the 40 more that the
  // listener heard.
  EXPECT_EQ(w.trace().Count("ad"), eng::Trace::kCapacity);
}

// A level that logs a short line every frame: once the capture and the trace
// are full, each line overwrites the oldest in place and nothing allocates.
TEST(LogAndTrace, FullCapturesTakeShortLinesWithoutAllocating) {
  eng::World w;
  // Building a std::string here stays off the heap only because the test's words fit the string's
  // internal buffer.
  eng::Log::SetSink([&](std::string_view line) { w.trace().Add("log", std::string(line)); });
  for (size_t i = 0; i < eng::Trace::kCapacity; ++i) eng::Log::Write("forward");
  AllocationCounter counter;
  for (int i = 0; i < 1000; ++i) eng::Log::Write(i % 2 ? "forward" : "back");
  EXPECT_EQ(counter.count(), 0u);
  EXPECT_EQ(eng::Log::Lines().back(), "forward");
  EXPECT_EQ(w.trace().events().back().text, "forward");
  // The last index, 999, is odd and writes "forward"; 998 before it wrote "back".
  EXPECT_EQ(w.trace().events()[w.trace().events().size() - 2].text, "back");
  EXPECT_EQ(w.trace().dropped(), 1000u);
  // The sink refers to the local world, so it is removed before that world goes out of scope.
  eng::Log::SetSink({});
}

namespace {
// Logs a line and switches an object every frame, as a chatty level might.
struct Chatter : eng::Component {
  ENG_COMPONENT_NO_OPS(Chatter, eng::Component)
  eng::Ref<eng::GameObject> lamp;
  void Update() override {
    eng::Log::Write("frame " + std::to_string(gameObject().world().clock().frame));
    lamp->SetActive(!lamp->activeSelf());
  }
};
}  // namespace

TEST(Trace, TenMinutesOfPlayHoldConstantMemory) {
  eng::World w;
  auto* chatter = w.CreateObject("chatter").AddComponent<Chatter>();
  chatter->lamp = &w.CreateObject("lamp");
  size_t streamed = 0;
  w.trace().SetListener([&](const eng::TraceEvent&) { ++streamed; });
  // Ten minutes of 60 seconds at 60 frames each make 36000 frames, hence 72000 streamed events.
  const int frames = 10 * 60 * 60;
  w.RunFrames(frames, 1.0f / 60);
  EXPECT_EQ(eng::Log::Lines().size(), eng::Log::kCapacity);
  EXPECT_EQ(eng::Log::Dropped(), frames - eng::Log::kCapacity);
  EXPECT_EQ(w.trace().events().size(), eng::Trace::kCapacity);
  EXPECT_EQ(w.trace().events().size() + w.trace().dropped(), streamed);
  EXPECT_EQ(streamed, 2u * frames) << "a log line and a switch each frame, all streamed";
  // The last line carries the number 36000, so the clock already reads 1 during the first frame.
  EXPECT_EQ(eng::Log::Lines().back(), "frame " + std::to_string(frames));
}

// Lines well past any short-string buffer, joined from pieces: the capture
// and the trace take them in their fixed memory from the first one on.
TEST(LogAndTrace, LongLinesAllocateNothingFromTheFirst) {
  eng::World w;
  // Built before the counter starts, so the heap block of this string is not counted.
  const std::string who = "a component with a long class name";
  AllocationCounter counter;
  // Passing the pieces separately spares the caller from joining them in a temporary string, which
  // would allocate.
  for (int i = 0; i < 1000; ++i) eng::Log::Write({who, ": ", i % 2 ? "missing reference" : "error", " in Update"});
  EXPECT_EQ(counter.count(), 0u);
  EXPECT_EQ(eng::Log::Lines().back(), who + ": missing reference in Update");
  EXPECT_EQ(w.trace().events().back().text, who + ": missing reference in Update");
  EXPECT_EQ(w.trace().events().back().kind, "log");
}

TEST(LogAndTrace, ALineTooLongToKeepIsStillHeardAndCounted) {
  eng::World w;
  eng::Log::Write("kept");
  std::string heard;
  w.trace().SetListener([&](const eng::TraceEvent& e) { heard = e.text; });
  // One byte over the text limit is enough for the entry to be dropped; the last kept line stays
  // in place in both captures.
  const std::string huge(eng::Trace::kTextBytes + 1, 'x');
  eng::Log::Write(huge);
  EXPECT_EQ(heard, huge) << "the trace's listener hears it";
  EXPECT_EQ(eng::Log::Lines().back(), "kept");
  EXPECT_EQ(eng::Log::Dropped(), 1u);
  EXPECT_EQ(w.trace().events().back().text, "kept");
  EXPECT_EQ(w.trace().dropped(), 1u);
}
