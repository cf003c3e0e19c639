// The tutorial window: its pages and words, the ways a page turns, the end of a tutorial with its flag and
// gift, the clock it stops, and the tips with their rare gift.
#include "guidance/tutorial.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tutorials.h"
#include "game/clip_path.h"
#include "game/fields.h"
#include "stage/stage.h"
#include "support/scripted_game.h"

namespace {

using stage::Clip;

std::size_t letters(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

class TutorialTest : public testing_support::ScriptedGame {
 protected:
  Clip& at(const std::string& path) {
    Clip* c = game::clipAt(g(), path);
    if (!c) throw std::runtime_error(path + " is missing");
    return *c;
  }
  void press(const stage::Point& p) {
    app->stage.pointerDown(p);
    steps(1);
  }
  void release(const stage::Point& p) {
    app->stage.pointerUp(p);
    steps(1);
  }
  stage::Point middle(const std::string& path) {
    const stage::Rect r = at(path).stageBounds();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  void tap(const std::string& path) {
    const stage::Point p = middle(path);
    press(p);
    release(p);
  }
  bool shown(const std::string& path) { return at(path).visible() && at(path).x() > -1000; }
  // Two controls of the screen below the window, the asked one at x 200 and `other` at `x`, each noting its
  // presses in `pressed`; tutorial 3 then waits with a spot on the asked one.
  void waitOnAskedBeside(const std::string& other, double x) {
    for (auto [name, cx] : {std::pair<std::string, double>{"t_asked", 200.0}, {other, x}}) {
      auto c = Clip::make(app->stage, name);
      c->setHitArea({-30, -30, 60, 60});
      c->setPos(cx, 240);
      c->onPress([this, name](stage::PointerEvent&) { pressed.push_back(name); });
      g().mc_menuloadclip->addChild(c);
    }
    guidance::tutoMCOpen(g(), 3);
    steps(2);
    auto* window = dynamic_cast<guidance::TutorialOverlay*>(g().tutoMC);
    ASSERT_NE(window, nullptr);
    window->highlight(10, "mc_menuloadclip.t_asked");
    window->waitState(true);
    steps(1);
  }
  std::vector<std::string> pressed;
  // The tutorial's flags as the last facility save sent them.
  std::string sentFlags() {
    for (std::size_t i = scripted.sent.size(); i-- > 0;)
      if (endpoint(i) == "func_No2") return field(i, "tutorialDataInfoArray");
    return "";
  }
};

TEST_F(TutorialTest, EveryPageAndTipHasItsWordsInBothLanguagesWithinTheWindowsRoom) {
  const stage::Words& words = app->stage.words();
  int pages = 0;
  const auto check = [&](const std::string& key) {
    const stage::Words::Entry* e = words.find(key);
    ASSERT_NE(e, nullptr) << key;
    EXPECT_FALSE(e->ko.empty() || e->en.empty()) << key;
    EXPECT_LE(letters(e->ko), 59u) << key;
    EXPECT_LE(letters(e->en), 156u) << key;
  };
  for (int n = data::tutorialFirst; n <= data::tutorialLast; ++n) {
    for (int p = 0; p < data::tutorialPageCount(n); ++p, ++pages) check(data::tutorialPageKey(n, p));
    EXPECT_EQ(words.find(data::tutorialPageKey(n, data::tutorialPageCount(n))), nullptr) << "tutorial " << n;
  }
  EXPECT_EQ(pages, 297);
  for (int k = 1; k <= data::tipCount; ++k)
    for (int p = 0; p < data::tipPageCount; ++p) check(data::tipPageKey(k, p));
  for (int line = 0; line < data::tipGiftLineCount; ++line) check(data::tipGiftLineKey(line));
  EXPECT_EQ(words.get(data::tipGiftNameKey(13), "en"), "Double Revenue/Experience Gain");
  EXPECT_EQ(words.get(data::tipGiftNameKey(11), "ko"), "비타8");
  for (int r = 1; r <= data::tipGiftRowCount; ++r) check(data::tipGiftNameKey(r));
}

TEST_F(TutorialTest, NextTurnsToTheLastPageWhereOkSavesTheFlagAndClosesTheWindow) {
  guidance::tutoMCOpen(g(), 3);
  steps(2);
  EXPECT_EQ(g().isTutorialModeNum, 1);
  EXPECT_EQ(at("tutoMC").currentLabel(), "tutorial");
  EXPECT_EQ(at("tutoMC.mc_scriptclip.txt_script").text(), app->stage.words().get("tuto.3.0", "ko"));
  EXPECT_FALSE(shown("tutoMC.mc_char"));  // the guide steps aside from the result's lines
  tap("tutoMC.btn_next");
  EXPECT_TRUE(shown("tutoMC.btn_next"));
  EXPECT_FALSE(shown("tutoMC.btn_ok"));
  tap("tutoMC.btn_next");
  EXPECT_EQ(g().tutorialScriptCountNum, 3);
  EXPECT_FALSE(shown("tutoMC.btn_next"));
  EXPECT_TRUE(shown("tutoMC.btn_ok"));
  tap("tutoMC.btn_ok");
  EXPECT_EQ(g().isTutorialModeNum, 0);
  EXPECT_EQ(at("tutoMC").parent(), nullptr);
  EXPECT_EQ(g().tutorialTypNum, 3);  // kept after the close
  std::vector<std::string> flags(40, "0");
  flags[2] = "1";
  EXPECT_EQ(sentFlags(), game::joinList(flags));
}

TEST_F(TutorialTest, APressOnTheTargetTurnsOnePageAndItsReleaseFiresNothingBeneath) {
  guidance::tutoMCOpen(g(), 3);
  steps(2);
  auto* window = dynamic_cast<guidance::TutorialOverlay*>(g().tutoMC);
  ASSERT_NE(window, nullptr);
  // The target over Next itself: the press turns the page, and the release lands on Next.
  window->pointAt("tutoMC.btn_next", guidance::PointerWay::Upright, true);
  steps(1);
  const stage::Point p = middle("tutoMC.mc_btnblank.btn_blank");
  press(p);
  EXPECT_EQ(g().tutorialScriptCountNum, 2);
  EXPECT_FALSE(window->targetPlaced());
  press(p);  // a second press before the page has a target of its own
  release(p);
  EXPECT_EQ(g().tutorialScriptCountNum, 2);
  tap("tutoMC.btn_next");  // a tap of its own turns the page
  EXPECT_EQ(g().tutorialScriptCountNum, 3);
}

TEST_F(TutorialTest, WhileItWaitsOnlyWhatThePageLightsTakesTheScreensTouches) {
  // The control a page asks for, and the way out beside it.
  waitOnAskedBeside("t_wayout", 400);
  ASSERT_FALSE(HasFatalFailure());
  for (const stage::Point p : {stage::Point{200, 240}, stage::Point{400, 240}}) {
    press(p);
    release(p);
  }
  EXPECT_EQ(pressed, std::vector<std::string>{"t_asked"});
  // A waiting page that lights nothing leaves the whole screen to the player.
  guidance::tutorialNextProc(g(), g().tutorialScriptCountNum);
  steps(1);
  press({400, 240});
  EXPECT_EQ(pressed, (std::vector<std::string>{"t_asked", "t_wayout"}));
  guidance::tutoMCClose(g());
}

TEST_F(TutorialTest, AControlReachingIntoTheLitRingsMarginStaysOutOfReach) {
  // The asked control and a neighbour whose edge lies inside the ring drawn around it.
  waitOnAskedBeside("t_beside", 262);
  ASSERT_FALSE(HasFatalFailure());
  // the neighbour's edge in the margin, past it, then the asked control's own edge
  for (const stage::Point p : {stage::Point{234, 240}, stage::Point{250, 240}, stage::Point{228, 240}}) {
    press(p);
    release(p);
  }
  EXPECT_EQ(pressed, std::vector<std::string>{"t_asked"});
  guidance::tutoMCClose(g());
}

TEST_F(TutorialTest, OkPaysEachTutorialsGiftAndTheDayItemsInOneSave) {
  struct Row {
    int tutorial;
    std::vector<int> items;  // shop items 1..8 held after the OK
  };
  const Row rows[] = {
      {20, {0, 5, 0, 0, 0, 0, 0, 0}},
      {21, {0, 0, 10, 0, 0, 0, 0, 0}},
      {22, {0, 0, 0, 5, 5, 5, 0, 0}},
      {23, {0, 0, 0, 0, 0, 0, 5, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.tutorial);
    while (!scripted.open.empty()) ok();
    g().shopItemHoldInfoArray.assign(8, 0);
    scripted.sent.clear();
    guidance::tutoMCOpen(g(), r.tutorial);
    while (g().tutorialScriptCountNum < data::tutorialPageCount(r.tutorial))
      guidance::tutorialNextProc(g(), g().tutorialScriptCountNum);
    steps(2);
    tap("tutoMC.btn_ok");
    EXPECT_EQ(g().shopItemHoldInfoArray, r.items);
    EXPECT_EQ(g().tutorialDataInfoArray[static_cast<std::size_t>(r.tutorial - 1)], 1);
    int itemSaves = 0;
    for (const std::string& e : endpoints()) itemSaves += e == "func_No22" || e == "func_No23";
    EXPECT_EQ(itemSaves, 1);  // the three day items too go in one save
  }
}

TEST_F(TutorialTest, ATutorialOfTheStopListFreezesTheDaysClockUntilItsOk) {
  stage::Timer clock(app->stage, 1000);
  g().salesStoreProgressTimer = &clock;
  for (int n : {5, 13}) {
    SCOPED_TRACE(n);
    clock.start();
    g().isSalesStoreNum = 1;
    g().salesStoreTimerCountNum = 100;
    g().tutorialDataInfoArray.assign(40, 0);
    guidance::tutoMCOpen(g(), n);
    EXPECT_EQ(clock.running(), !guidance::tutorialStopsClock(n));
    while (g().tutorialScriptCountNum < data::tutorialPageCount(n))
      guidance::tutorialNextProc(g(), g().tutorialScriptCountNum);
    steps(2);
    tap("tutoMC.btn_ok");
    EXPECT_TRUE(clock.running());
  }
  g().salesStoreProgressTimer = nullptr;
}

TEST_F(TutorialTest, TheTipIsToldByTheManagerOfTheMomentAndSavesNoFlag) {
  struct Row {
    int manager, face;
  };
  for (const Row r : {Row{1, 2}, Row{2, 3}, Row{0, 4}}) {
    g().storeStaffEmployArray.assign(10, 0);
    g().storeStaffEmployArray[4] = r.manager;
    guidance::tutoMCOpen(g(), data::tutorialTip);
    steps(2);
    EXPECT_EQ(at("tutoMC.mc_char").currentFrame(), r.face) << "manager " << r.manager;
    EXPECT_GE(g().tutorialEventSubNum, 1);
    EXPECT_LE(g().tutorialEventSubNum, data::tipCount);
    guidance::tutoMCClose(g());
  }
  // A tip read to its OK (one that turns into the gift is put aside for another).
  scripted.sent.clear();
  do {
    guidance::tutoMCClose(g());
    guidance::tutoMCOpen(g(), data::tutorialTip);
    while (g().tutorialScriptCountNum < data::tipPageCount && g().tutorialEventReceiveNum != 1)
      guidance::tutorialNextProc(g(), g().tutorialScriptCountNum);
  } while (g().tutorialEventReceiveNum == 1);
  steps(2);
  tap("tutoMC.btn_ok");
  EXPECT_EQ(g().isTutorialModeNum, 0);
  EXPECT_EQ(sentFlags(), "");
}

TEST_F(TutorialTest, OneTipInFortyOffersThreeGiftsAndPaysTheOneTaken) {
  // Tips are read until one turns into the gift.
  int tips = 0;
  do {
    guidance::tutoMCOpen(g(), data::tutorialTip);
    while (g().tutorialScriptCountNum < data::tipPageCount && g().tutorialEventReceiveNum != 1)
      guidance::tutorialNextProc(g(), g().tutorialScriptCountNum);
    if (g().tutorialEventReceiveNum != 1) guidance::tutoMCClose(g());
  } while (g().tutorialEventReceiveNum != 1 && ++tips < 1000);
  ASSERT_EQ(g().tutorialEventReceiveNum, 1);
  steps(2);
  EXPECT_EQ(at("tutoMC.mc_scriptclip.txt_script").text(), app->stage.words().get("tip.end.0", "ko"));
  EXPECT_FALSE(shown("tutoMC.btn_next"));
  EXPECT_FALSE(shown("tutoMC.btn_ok"));
  EXPECT_EQ(at("tutoMC.mc_show").currentFrame(), 40);
  for (int k = 1; k <= 3; ++k) {
    const int row = g().tutorialEventReceiveItemNo[static_cast<std::size_t>(k)];
    EXPECT_GE(row, 3);
    EXPECT_LE(row, 17);
    EXPECT_EQ(at("tutoMC.mc_show.mc_item" + std::to_string(k)).currentFrame(), row);
    EXPECT_EQ(at("tutoMC.mc_show.txt_num" + std::to_string(k)).text(),
              std::to_string(data::tipGiftRow(row).amount));
  }
  const int chosen = g().tutorialEventReceiveItemNo[2];
  const data::Grant grant = data::tipGiftRow(chosen);
  g().qmGoldNum = g().qmPassionNum = g().qmLuckNum = 0;
  g().shopItemHoldInfoArray.assign(8, 0);
  const stage::Point choice = middle("tutoMC.mc_show.mc_btnblank2");
  press(choice);
  release(choice);
  press(middle("tutoMC.mc_show.mc_btnblank1"));  // a second choice is not taken
  EXPECT_EQ(g().tutorialEventReceiveItemSelectNum, chosen);
  EXPECT_EQ(at("tutoMC.mc_show.mc_select2").currentFrame(), 2);
  EXPECT_EQ(at("tutoMC.mc_show.mc_select1").currentFrame(), 1);
  EXPECT_EQ(at("tutoMC.mc_scriptclip.txt_script").text(), app->stage.words().get("tip.end.1", "ko"));
  EXPECT_TRUE(shown("tutoMC.btn_ok"));
  const std::int64_t paid = grant.item != data::ShopItem::None
                                ? g().shopItemHoldInfoArray[static_cast<std::size_t>(grant.item) - 1]
                            : grant.currency == data::RewardKind::Gold    ? g().qmGoldNum
                            : grant.currency == data::RewardKind::Passion ? g().qmPassionNum
                                                                          : g().qmLuckNum;
  EXPECT_EQ(paid, grant.amount);
}

TEST(TipGiftRows, PayWhatTheyShow) {
  struct Row {
    int row;
    data::RewardKind currency;
    data::ShopItem item;
    std::int64_t amount;
  };
  using data::RewardKind;
  using data::ShopItem;
  const Row rows[] = {
      {3, RewardKind::Passion, ShopItem::None, 5},          {6, RewardKind::Luck, ShopItem::None, 10},
      {7, RewardKind::Gold, ShopItem::None, 500},           {9, RewardKind::Gold, ShopItem::None, 2000},
      {10, RewardKind::None, ShopItem::Carrot, 1000},       {12, RewardKind::None, ShopItem::SuperPotion, 4},
      {16, RewardKind::None, ShopItem::FullOfMaterials, 5}, {17, RewardKind::None, ShopItem::GiftBox, 1},
  };
  for (const Row& r : rows) {
    const data::Grant g = data::tipGiftRow(r.row);
    EXPECT_EQ(g.currency, r.currency) << r.row;
    EXPECT_EQ(g.item, r.item) << r.row;
    EXPECT_EQ(g.amount, r.amount) << r.row;
  }
}

}  // namespace
