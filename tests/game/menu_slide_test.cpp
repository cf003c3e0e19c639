// Menu buttons open their screen once, on the call frame of their slide.
#include "game/menu_slide.h"

#include <gtest/gtest.h>

#include "stage/library.h"
#include "support/game_fixture.h"

using testing_support::GameFixture;

namespace {

struct Owner : game::MenuSlideOwner {
  std::vector<std::pair<int, std::uint64_t>> opened;  // menu, step
  stage::Stage* st = nullptr;
  void mcMenuclipMove(int n) override { opened.emplace_back(n, st->stepCount()); }
};

TEST_F(GameFixture, ASlideOpensItsMenuOnceOnItsCallFrame) {
  struct Case {
    game::MenuSlide member;
    int pressedMenu, opens, afterSteps;
  } cases[] = {
      {game::MenuSlide::Information, 10, 10, 8},  // plays from 2: frame 10 comes 8 steps later
      {game::MenuSlide::Mailbox, 12, 12, 9},      // the mailbox opens one frame later
      {game::MenuSlide::Decorate, 15, 3, 8},      // the tabs open their own menu
      {game::MenuSlide::Staff, 15, 4, 8},        {game::MenuSlide::Achievements, 15, 8, 8},
      {game::MenuSlide::Collection, 15, 9, 8},
  };
  for (const auto& c : cases) {
    Owner owner;
    owner.st = &app->stage;
    auto slide = app->art.create(game::menuSlideRow(c.member).symbol);
    game::armMenuSlide(*slide, c.member, owner);
    const auto start = app->stage.stepCount();
    EXPECT_TRUE(game::pressMenuSlide(g(), *slide, owner, c.pressedMenu));
    steps(2);
    EXPECT_FALSE(game::pressMenuSlide(g(), *slide, owner, c.pressedMenu));  // still sliding
    steps(30);
    ASSERT_EQ(owner.opened.size(), 1u);
    EXPECT_EQ(owner.opened[0].first, c.opens);
    EXPECT_EQ(owner.opened[0].second - start, static_cast<std::uint64_t>(c.afterSteps));
    EXPECT_EQ(slide->currentFrame(), 1);  // back at rest
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GameFixture, TheStarEffectStopsOnItsWordInThePlayersLanguage) {
  for (const char* lang : {"ko", "en", "ja"}) {
    g().gameLanguage = lang;
    auto star = app->art.create("stareffectclip");
    game::armStarEffect(g(), *star);
    star->gotoAndPlay(2);
    steps(40);
    EXPECT_EQ(star->currentFrame(), 18);
    EXPECT_EQ(star->child("mc_textclip").currentFrame(), std::string(lang) == "ko" ? 1 : 2) << lang;
  }
}

}  // namespace
