// The script player's repeats and conditions, on a script that never starts the game: `app.quit` reads 0
// until a game has ended, and a steps file that prints it shows how often it ran.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/play.h"

namespace {

namespace fs = std::filesystem;

// Each case runs a one-line script through app::runPlayScript and is judged by its verdict and the
// text it wrote. The steps file prints one counted line a round, so the number of those lines
// tells how many rounds ran. The file has to exist before the loop starts and is removed after it.
struct Played {
  bool passed;
  std::string out;
};

Played play(const std::string& script) {
  std::ostringstream out;
  const bool passed = app::runPlayScript("t.play", script, {}, out);
  return {passed, out.str()};
}

// Searches again from one past each hit. Failure messages write "app.quit ==", which does not
// match, so they never add to the count.
int rounds(const std::string& out) {
  int n = 0;
  for (std::size_t at = out.find("app.quit = 0"); at != std::string::npos;
       at = out.find("app.quit = 0", at + 1))
    ++n;
  return n;
}

TEST(PlayRepeat, IncludesRepeatsAndConditionsRunTheirLinesAsOftenAsTheySay) {
  const fs::path steps = fs::temp_directory_path() / ("play-repeat-" + std::to_string(::getpid()) + ".steps");
  // The temporary stream closes at the end of this statement, so both lines are on disk before a
  // script reads them.
  std::ofstream(steps) << "# one round\nprint app.quit\n";
  const std::string f = steps.string();
  // An until condition is tested before the first round: one that already holds passes with 0
  // rounds, "within 4" fails after 4, and no limit given fails after 100.
  const struct {
    std::string script;
    bool passes;
    int rounds;
    std::string says;  // in the failure's message
  } cases[] = {
      {"include " + f, true, 1, ""},
      {"include " + f + " x3", true, 3, ""},
      {"include " + f + " x0", false, 0, "usage: include FILE [xN]"},
      {"include " + f + " 3", false, 0, "usage: include FILE [xN]"},
      {"if app.quit == 0 include " + f, true, 1, ""},
      {"if app.quit == 1 include " + f + " x3", true, 0, ""},
      {"if app.quit == 0 if app.quit < 1 print app.quit", true, 1, ""},
      {"if app.quit == 0", false, 0, "usage: if VALUE OP TEXT LINE"},
      {"repeat " + f + " until app.quit == 0", true, 0, ""},
      {"repeat " + f + " until app.quit == 1 within 4", false, 4,
       "repeated " + f + " 4 times, and app.quit == \"1\" still does not hold (found \"0\")"},
      {"repeat " + f + " until app.quit == 1", false, 100, "repeated " + f + " 100 times"},
      {"repeat " + f + " while app.quit == 1", false, 0, "usage: repeat FILE until"},
      {"include /no/such.steps", false, 0, "cannot read /no/such.steps"},
      {"tap menuMC1.mc_menuclip5 xq", false, 0, "usage: tap PATH [xN]"},
  };
  for (const auto& c : cases) {
    const Played r = play(c.script + "\n");
    EXPECT_EQ(r.passed, c.passes) << c.script << "\n" << r.out;
    EXPECT_EQ(rounds(r.out), c.rounds) << c.script;
    if (!c.says.empty()) {
      EXPECT_NE(r.out.find("t.play:1: " + c.says), std::string::npos) << c.script << "\n" << r.out;
    }
  }
  fs::remove(steps);
}

}  // namespace
