/*
 * Drives the sign-in by hand, with pump() standing for a frame of the game. Calls such as signIn()
 * and loadPlayer() only ask; the results come as callbacks from a later pump(). DeviceSignIn is
 * checked against the id file it keeps in a folder, FakeSignIn for the order of results and for
 * failures on demand. Setting events again replaces the earlier callbacks, which lets one test
 * switch from playerIdOf to Heard and back.
 */
#include "platform/signin.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::DeviceSignIn;
using platform::FakeSignIn;
using platform::SignIn;
using testing_support::TempDir;

// What the game was told, in order.
struct Heard {
  std::vector<std::string> events;
  // The callbacks hold this object's address, so it must stay where it is for as long as the
  // sign-in may call them.
  explicit Heard(SignIn& s) {
    s.setEvents({
        .initialised = [this] { events.push_back("initialised"); },
        .signInSuccess = [this] { events.push_back("signInSuccess"); },
        .signInFailed = [this] { events.push_back("signInFailed"); },
        .playerLoaded = [this](const std::string& id) { events.push_back("playerLoaded " + id); },
        .playerLoadError = [this] { events.push_back("playerLoadError"); },
        .signOutSuccess = [this] { events.push_back("signOutSuccess"); },
    });
  }
};

// Signs in and loads the player as the game does: each step asked from the previous result.
std::string playerIdOf(SignIn& signIn) {
  // Stays empty if a step fails, which the checks on its size would show. The callbacks refer to
  // this local, so a caller that pumps afterwards sets its own events first.
  std::string id;
  signIn.setEvents({.signInSuccess = [&] { signIn.loadPlayer(); },
                    .playerLoaded = [&](const std::string& loaded) { id = loaded; }});
  signIn.signIn();
  // The first pump tells of the sign-in, whose callback asks for the player; the second brings the
  // id. The third is to spare.
  for (int frame = 0; frame < 3; ++frame) signIn.pump();
  return id;
}

TEST(DeviceSignIn, GivesTheSamePrivatePlayerIdOnEveryRun) {
  TempDir dir;
  DeviceSignIn first(dir.path());
  const std::string id = playerIdOf(first);
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;

  const fs::path file = dir.path() / "player-id";
  // The whole mask is compared, so a single extra bit for group or others fails as surely as a
  // missing one.
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::mask, fs::perms::owner_read | fs::perms::owner_write);

  // The id belongs to the folder: a second object on the same folder finds it again, while another
  // folder gets a different one.
  DeviceSignIn second(dir.path());
  EXPECT_EQ(playerIdOf(second), id);
  TempDir elsewhere;
  DeviceSignIn otherDevice(elsewhere.path());
  EXPECT_NE(playerIdOf(otherDevice), id);
}

TEST(DeviceSignIn, SigningOutKeepsThePlayer) {
  TempDir dir;
  DeviceSignIn signIn(dir.path());
  const std::string id = playerIdOf(signIn);
  Heard heard(signIn);
  signIn.signOut();
  // Asked after signing out, so it must fail. Both results come from the one pump, in the order
  // they were asked for.
  signIn.loadPlayer();
  signIn.pump();
  EXPECT_FALSE(signIn.isSignedIn());
  EXPECT_EQ(heard.events, (std::vector<std::string>{"signOutSuccess", "playerLoadError"}));
  EXPECT_EQ(playerIdOf(signIn), id);
}

TEST(DeviceSignIn, DamagedIdFileIsKeptAsideForANewPlayer) {
  TempDir dir;
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // sign-in looks for it.
  std::ofstream(dir.path() / "player-id") << "not an id\n";
  DeviceSignIn signIn(dir.path());
  const std::string id = playerIdOf(signIn);
  EXPECT_EQ(id.size(), 32u);
  int keptAside = 0;
  // The prefix test gives true or false and is added as 1 or 0, so this counts the files set
  // aside.
  for (auto& entry : fs::directory_iterator(dir.path()))
    keptAside += entry.path().filename().string().rfind("player-id.broken-", 0) == 0;
  EXPECT_EQ(keptAside, 1);
}

TEST(SignIn, ResultsArriveOnlyFromPump) {
  FakeSignIn signIn("feedc0de");
  Heard heard(signIn);
  signIn.initialise();
  signIn.signIn();
  signIn.loadPlayer();
  // Asking alone changes nothing: neither the events nor isSignedIn() move before the pump.
  EXPECT_TRUE(heard.events.empty());
  EXPECT_FALSE(signIn.isSignedIn());

  signIn.pump();
  EXPECT_EQ(heard.events,
            (std::vector<std::string>{"initialised", "signInSuccess", "playerLoaded feedc0de"}));
  EXPECT_TRUE(signIn.isSignedIn());

  signIn.pump();
  EXPECT_EQ(heard.events.size(), 3u) << "each result is told once";
}

TEST(SignIn, WhatACallbackAsksForWaitsForTheNextPump) {
  FakeSignIn signIn;
  std::vector<std::string> events;
  signIn.setEvents({.initialised =
                        [&] {
                          events.push_back("initialised");
                          // Asked from inside a callback, while pump() is running. The result must
                          // not join that same pump, or a callback that keeps asking could hold up
                          // the frame.
                          signIn.signIn();
                        },
                    .signInSuccess = [&] { events.push_back("signInSuccess"); }});
  signIn.initialise();
  signIn.pump();
  EXPECT_EQ(events, (std::vector<std::string>{"initialised"}));
  signIn.pump();
  EXPECT_EQ(events, (std::vector<std::string>{"initialised", "signInSuccess"}));
}

TEST(FakeSignIn, FailsWhenToldTo) {
  const struct {
    bool failSignIn, failPlayerLoad;
    // In the second case the load fails although only the sign-in was told to, since nobody is
    // signed in. In the third the failed load leaves the player signed in.
    std::vector<std::string> heard;
    bool signedIn;
  } cases[] = {
      {false, false, {"signInSuccess", "playerLoaded abc"}, true},
      {true, false, {"signInFailed", "playerLoadError"}, false},
      {false, true, {"signInSuccess", "playerLoadError"}, true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "failSignIn " << c.failSignIn << " failPlayerLoad "
                                    << c.failPlayerLoad);
    FakeSignIn signIn("abc");
    signIn.failSignIn = c.failSignIn;
    signIn.failPlayerLoad = c.failPlayerLoad;
    Heard heard(signIn);
    signIn.signIn();
    signIn.loadPlayer();
    signIn.pump();
    EXPECT_EQ(heard.events, c.heard);
    EXPECT_EQ(signIn.isSignedIn(), c.signedIn);
  }
}

}  // namespace
