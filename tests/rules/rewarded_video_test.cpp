// Rewarded videos: what a reward pays and counts, when the next video loads, and when a video that loads
// offers itself on the map.
#include "rules/rewarded_video.h"

#include <gtest/gtest.h>

#include "game/mainclip.h"
#include "platform/advert.h"
#include "support/scripted_game.h"

namespace {

// An advert service whose events the test raises.
class FakeAdvert : public platform::Advert {
 public:
  void initialise() override {}
  void load(const std::string& unitId) override { loads.push_back(unitId); }
  bool isLoaded() const override { return loaded; }
  void show() override { ++shown; }
  void loadedNow() {
    loaded = true;
    listener_.loaded();
  }
  void rewardNow(int amount) { listener_.reward(amount); }

  std::vector<std::string> loads;
  bool loaded = false;
  int shown = 0;
};

class RewardedVideoTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    g().advert = &advert;
    g().rewardedVideoUnitId = "unit-1";
    g().eventNum[9] = 5;
    g().mcRewardclipShow = [this](game::mainclip&) { log.push_back("button shown"); };
    rules::rewardedVideoSetup(g());
  }
  void TearDown() override {
    g().advert = nullptr;
    ScriptedGame::TearDown();
  }
  FakeAdvert advert;
};

TEST_F(RewardedVideoTest, AWatchedVideoPaysTwoBroochesAndLoadsTheNextBelowTheLimit) {
  struct Row {
    int amount, watchedBefore;
    bool pays, nextLoads;
  };
  const Row rows[] = {
      {2, 0, true, true},
      {2, 4, true, false},  // the reward that reaches the limit still pays
      {1, 0, false, false},
      {10, 0, false, false},
  };
  for (const Row& r : rows) {
    g().adverCountNum = r.watchedBefore;
    g().qmBroochNum = 7;
    const std::size_t sentBefore = scripted.sent.size(), loadsBefore = advert.loads.size();
    advert.rewardNow(r.amount);
    EXPECT_EQ(g().adverCountNum, r.watchedBefore + (r.pays ? 1 : 0)) << r.amount;
    EXPECT_EQ(g().qmBroochNum, r.pays ? 9 : 7) << r.amount;
    ASSERT_EQ(scripted.sent.size(), sentBefore + (r.pays ? 2 : 0)) << r.amount;
    if (r.pays) {
      EXPECT_EQ(endpoint(sentBefore), "func_No55");
      EXPECT_EQ(field(sentBefore, "ty"), "1");
      EXPECT_EQ(endpoint(sentBefore + 1), "func_No10");
      EXPECT_EQ(field(sentBefore + 1, "bh"), "2");
      EXPECT_EQ(field(sentBefore + 1, "lg"), "광고");
    }
    EXPECT_EQ(advert.loads.size(), loadsBefore + (r.nextLoads ? 1 : 0)) << r.amount;
    while (!scripted.open.empty()) reply(R"({"result":"ok"})");
  }
  EXPECT_EQ(advert.loads.front(), "unit-1");
}

TEST_F(RewardedVideoTest, ALoadedVideoOffersItselfOnlyWhereTheMapWould) {
  struct Row {
    int base, watched, tutorial, intro;
    bool shown;
  };
  const Row rows[] = {
      {1, 0, 0, 0, true},   {1, 5, 0, 0, false},  // the day's videos are watched
      {1, 0, 1, 0, false},                        // a tutorial runs
      {1, 0, 0, 1, false},   // the first run's intro shows, and the first day's walkthrough comes next
      {21, 0, 0, 0, false},  // a business day: the map's next opening decides
  };
  for (const Row& r : rows) {
    g().mapStoreMenuNum = r.base;
    g().adverCountNum = r.watched;
    g().isTutorialModeNum = r.tutorial;
    g().isIntroMcNum = r.intro;
    g().isRewardAdverLoadedNum = 0;
    log.clear();
    advert.loadedNow();
    EXPECT_EQ(g().isRewardAdverLoadedNum, 1);
    EXPECT_EQ(!log.empty(), r.shown) << "base " << r.base << ", watched " << r.watched;
    // What the map's own opening decides, whatever the base.
    EXPECT_EQ(rules::rewardButtonCheck(g()) == rules::RewardButton::Shown,
              r.watched < 5 && r.tutorial == 0 && r.intro == 0);
  }
  g().isIntroMcNum = 0;
  // Before any video has loaded, the map's opening has one loaded first.
  g().mapStoreMenuNum = 1;
  g().adverCountNum = 0;
  g().isTutorialModeNum = 0;
  g().isRewardAdverLoadedNum = 0;
  EXPECT_EQ(rules::rewardButtonCheck(g()), rules::RewardButton::LoadFirst);
  rules::rewardedVideo_show(g());
  EXPECT_EQ(advert.shown, 1);
  advert.loaded = false;
  rules::rewardedVideo_show(g());
  EXPECT_EQ(advert.shown, 1);
}

}  // namespace
