// The settings file drives the version, maintenance, the event and the switches, and is read again when it
// changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "backend/fixture.h"

namespace {

using namespace backend_testing;

class SettingsTest : public BackendTest {
 protected:
  std::filesystem::path settingsFile() const { return dir.path() / "settings.json"; }

  // Writes the file with a modification time unlike the one before, however fast the test runs.
  void write(const std::string& text) {
    std::ofstream(settingsFile()) << text;
    std::filesystem::last_write_time(
        settingsFile(), std::filesystem::file_time_type::clock::now() + ++writes * std::chrono::seconds(1));
  }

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
  newPlayer("Rose Boutique", "rose-id");
  write(R"({"maintenance": {"on": true, "link": "https://example.org/notice"}})");
  open(settingsFile());
  const Answer closed = call("Chk_Key", {{"mk", "rose-id"}});
  EXPECT_EQ(closed.result(), "Server_OFF");
  EXPECT_EQ(closed.body.at("Link"), "https://example.org/notice");
  EXPECT_EQ(closed.setCookie, "");

  write(R"({"maintenance": {"on": false}})");
  EXPECT_EQ(call("Chk_Key", {{"mk", "rose-id"}}).result(), "Exist");
}

TEST_F(SettingsTest, ABrokenFileIsRefusedAtStartAndIgnoredLater) {
  write(R"({"version": "1.1.13", "maintenence": {"on": true}})");
  EXPECT_THROW(open(settingsFile()), std::runtime_error);

  write(R"({"version": "1.1.13"})");
  open(settingsFile());
  write(R"({"version": )");
  EXPECT_EQ(loaded(load(newPlayer()), "qmGameVersionInfo"), "1.1.13");
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
    return line.find("the settings before stay in force") != std::string::npos;
  }));
}

}  // namespace
