// The monkey's dead-end check: it fires where a player could not go on, and only there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/play.h"

namespace {

namespace fs = std::filesystem;

struct Played {
  bool passed;
  std::string out;
};

Played play(const std::string& script, std::uint32_t seed) {
  app::PlayOptions options;
  options.seed = seed;
  std::ostringstream out;
  const bool passed = app::runPlayScript("t.play", script, options, out);
  return {passed, out.str()};
}

std::string soakRecord(const std::string& name) {
  std::ifstream in(fs::path(BOUTIQUE_SOURCE_DIR) / "tools/soak" / (name + ".play"));
  return {std::istreambuf_iterator<char>(in), {}};
}

// The top record's mystery house, whose objects open with a second quick touch and whose game goes on for
// long on a rich record, once held this seed's monkey for a thousand inputs: a player plays it out.
TEST(Monkey, PlaysTheTopRecordThroughTheMysteryHouse) {
  const Played r = play(soakRecord("top") + "monkey 25000\n", 7002);
  EXPECT_TRUE(r.passed) << r.out;
}

// The connection error's only way on ends the app, which the monkey never takes: a dead end it reports.
TEST(Monkey, StillReportsWhereNoInputLeadsOn) {
  const Played r = play("player qmGoldNum=1000\nenter\nnet drop\nmonkey 20000\n", 1);
  EXPECT_FALSE(r.passed);
  EXPECT_NE(r.out.find("dead end: screen "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("dialog connectionerror"), std::string::npos) << r.out;
}

}  // namespace
