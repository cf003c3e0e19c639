// The settings file drives the version, maintenance, the event and the switches, and is read again when it
// changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "backend/fixture.h"

namespace {

using namespace backend_testing;

// A test writes the settings file and then either opens a server on it, to check the start, or
// leaves the running server to notice the change by itself.
class SettingsTest : public BackendTest {
 protected:
  std::filesystem::path settingsFile() const { return dir.path() / "settings.json"; }

  // Writes the file with a modification time unlike the one before, however fast the test runs.
  void write(const std::string& text) {
    // The temporary stream closes at the end of this statement. Were it still open when the time
    // is set below, its late write would replace that time.
    std::ofstream(settingsFile()) << text;
    std::filesystem::last_write_time(
        settingsFile(), std::filesystem::file_time_type::clock::now() + ++writes * std::chrono::seconds(1));
  }

  // Never set back within a test: the first file is dated one second ahead of the clock, the
  // second two, so even writes in the same instant get different times.
  int writes = 0;
};

TEST_F(SettingsTest, TheFileSetsWhatTheLoadReports) {
  write(R"({"version": "1.2.0",
            "event": {"on": true, "script": "봄맞이 세일!", "link": "https://example.org/spring"},
            "keyword": {"open": true, "word": "ribbon"},
            "switches": {"Env1": 1, "Env9": 3}})");
  open(settingsFile());
  const Json reply = load(newPlayer());
  EXPECT_EQ(loaded(reply, "qmGameVersionInfo"), "1.2.0");
  EXPECT_EQ(loaded(reply, "isEvent"), 1);
  EXPECT_EQ(loaded(reply, "eventScript"), "봄맞이 세일!");
  EXPECT_EQ(loaded(reply, "eventLink"), "https://example.org/spring");
  EXPECT_EQ(loaded(reply, "isDailyKeyword"), 1);
  // The file names only Env1 and Env9, yet the load reports all ten switches: those left out take
  // their defaults, 1 for Env2 and 0 for the rest.
  EXPECT_EQ(reply.at("Env"), (Json{{"Env1", 1},
                                   {"Env2", 1},
                                   {"Env3", 0},
                                   {"Env4", 0},
                                   {"Env5", 0},
                                   {"Env6", 0},
                                   {"Env7", 0},
                                   {"Env8", 0},
                                   {"Env9", 3},
                                   {"Env10", 0}}));
}

TEST_F(SettingsTest, MaintenanceTurnsTheKeyCheckAwayUntilTheFileSaysOtherwise) {
  // The account is made before maintenance begins, so Exist at the end shows that it was only
  // turned away, not lost.
  newPlayer("Rose Boutique", "rose-id");
  write(R"({"maintenance": {"on": true, "link": "https://example.org/notice"}})");
  open(settingsFile());
  const Answer closed = call("Chk_Key", {{"mk", "rose-id"}});
  EXPECT_EQ(closed.result(), "Server_OFF");
  EXPECT_EQ(closed.body.at("Link"), "https://example.org/notice");
  // A key check turned away must not hand out a session.
  EXPECT_EQ(closed.setCookie, "");

  // No open() follows: the running server has to pick up the new file by the next call.
  write(R"({"maintenance": {"on": false}})");
  EXPECT_EQ(call("Chk_Key", {{"mk", "rose-id"}}).result(), "Exist");
}

TEST_F(SettingsTest, ABrokenFileIsRefusedAtStartAndIgnoredLater) {
  // The key "maintenence" is misspelled on purpose. An unknown name stops the start, so a typing
  // slip can't pass for a setting that took effect.
  write(R"({"version": "1.1.13", "maintenence": {"on": true}})");
  EXPECT_THROW(open(settingsFile()), std::runtime_error);

  write(R"({"version": "1.1.13"})");
  open(settingsFile());
  // Cut off in the middle, so it is not JSON. The server is already running, so it must keep
  // 1.1.13 and write to its log instead of stopping.
  write(R"({"version": )");
  EXPECT_EQ(loaded(load(newPlayer()), "qmGameVersionInfo"), "1.1.13");
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
    return line.find("the settings before stay in force") != std::string::npos;
  }));
}

// A number the game could not take as it stands is refused at the start, named with what it should be, and
// a file that turns so while the server runs leaves the settings before in force.
TEST_F(SettingsTest, ANumberOutOfItsRangeOrNoWholeNumberIsRefused) {
  const std::string env1 = R"("switches" "Env1" must be a whole number from 0 to 2147483647)";
  // Each file breaks one rule. For Env1 these are numbers far past any integer type, a fraction, a
  // number in quotes, and the values just outside each end of the range: -1 and 2147483648.
  // 18446744073709551615 is the largest unsigned 64-bit number and would turn into -1 if read as
  // signed. Some messages are given only in part, as they are searched for within the error.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"switches": {"Env1": 1e30}})", env1},
      {R"({"switches": {"Env1": -1e30}})", env1},
      {R"({"switches": {"Env1": 1.5}})", env1},
      {R"({"switches": {"Env1": "1"}})", env1},
      {R"({"switches": {"Env1": -1}})", env1},
      {R"({"switches": {"Env1": 2147483648}})", env1},
      {R"({"switches": {"Env1": 18446744073709551615}})", env1},
      {R"({"coupons": [{"code": "A", "kind": 1.5}]})", "coupon 1's kind must be a whole number from 1 to 17"},
      {R"({"limits": {"accountsPerAddressHour": -3}})",
       R"("limits" "accountsPerAddressHour" must be a whole number from 1 to 1000000)"},
      {R"({"limits": {"couponFailuresPerAccount": 0}})",
       R"("couponFailuresPerAccount" must be a whole number)"},
      {R"({"limits": {"failureMinutes": 20000}})",
       R"("limits" "failureMinutes" must be a whole number from 1 to 10080)"},
      {R"({"limits": {"advertsPerAddressHour": "six"}})",
       R"("advertsPerAddressHour" must be a whole number)"},
      {R"({"limits": {"callsPerAccountSecond": 0}})",
       R"("limits" "callsPerAccountSecond" must be a whole number from 1 to 1000000)"},
      {R"({"limits": {"callsPerAddressSecond": 1000001}})",
       R"("limits" "callsPerAddressSecond" must be a whole number from 1 to 1000000)"},
      {R"({"limits": {"accountsPerHour": 3}})", R"("limits" has an unknown setting "accountsPerHour")"},
      {R"({"limits": {"rowsPerAccount": 99}})",
       R"("limits" "rowsPerAccount" must be a whole number from 100 to 1000000)"},
      {R"({"limits": {"ledgerRowsPerCall": 1000001}})",
       R"("limits" "ledgerRowsPerCall" must be a whole number from 100 to 1000000)"},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    write(text);
    try {
      open(settingsFile());
      // Reached only when open() did not throw. It records the failure without leaving the loop,
      // so the remaining cases still run.
      ADD_FAILURE() << "the file was taken";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
      // The error must also name the settings file, so that whoever starts the server knows which
      // one to correct.
      EXPECT_NE(std::string(e.what()).find(settingsFile().string()), std::string::npos) << e.what();
    }
  }

  // A good file starts the server even after the refused starts above, and its 7 is the value that
  // must survive the bad file written next.
  write(R"({"switches": {"Env1": 7}})");
  open(settingsFile());
  const Player rose = newPlayer();
  write(R"({"switches": {"Env1": 1e30}})");
  EXPECT_EQ(load(rose).at("Env").at("Env1"), 7);
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& line) {
    // The log must carry the same message a refused start gives, followed by the note that the old
    // settings hold.
    return line.find(env1 + "; the settings before stay in force") != std::string::npos;
  }));
}

}  // namespace
