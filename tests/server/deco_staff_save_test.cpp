// The decoration and staff saves: what they send, and what their answers move on to.
#include "server/deco_staff_save.h"

#include <gtest/gtest.h>

#include "support/scripted_game.h"

namespace {

class DecoStaffSaveTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    g().decoInfoViewProc = [this](game::mainclip&) { calls += "view;"; };
    g().floorWallpaperCommandView = [this](game::mainclip&) { calls += "next;"; };
    g().commandclipBack = [this](game::mainclip&, int sub) { calls += "back " + std::to_string(sub) + ";"; };
    g().staffInfoSet = [this](game::mainclip&, int place) {
      calls += "staff " + std::to_string(place) + ";";
    };
    g().storyMCMove = [this](game::mainclip&, const std::string& f) { calls += "story " + f + ";"; };
  }
  std::string calls;
};

TEST_F(DecoStaffSaveTest, ASaveSendsWhatItsSenderChangedAndLeavesTheRest) {
  // The store grows at area 5: the floor and wallpaper holdings alone.
  server::zgQuillaModeDecoInfoSave(g(), {{"storeDecoHoldArray1", "49,0"}, {"storeDecoHoldArray2", "14,0"}});
  EXPECT_EQ(lastUrl(), "https://example.test/app/func_No5");
  const auto& deco = scripted.sent.back().form;
  ASSERT_EQ(deco.size(), 14u);
  EXPECT_EQ(deco[0], (std::pair<std::string, std::string>{"ud", "42"}));
  for (std::size_t i = 1; i < deco.size(); ++i) {
    const std::string expected = i == 1 ? "49,0" : i == 2 ? "14,0" : "";
    EXPECT_EQ(deco[i].second, expected) << deco[i].first;
  }
  EXPECT_EQ(deco[13].first, "atelierClothDeskApplyNum");

  // The third atelier line: the three hold lists of the line kinds and the line-up.
  server::zgQuillaModeStaffInfoSave(g(), {{"atelierStaffHoldArray1", "1,1,1"},
                                          {"atelierStaffHoldArray2", "1,1,1"},
                                          {"atelierStaffHoldArray3", "1,1,1"},
                                          {"atelierStaffEmployArray", "1,1,1,1,1,1,1,1,1,0"}});
  EXPECT_EQ(lastUrl(), "https://example.test/app/func_No6");
  const auto& staff = scripted.sent.back().form;
  ASSERT_EQ(staff.size(), 13u);
  for (std::size_t i = 1; i < staff.size(); ++i) {
    const bool filled = (i >= 7 && i <= 9) || i == 12;
    EXPECT_EQ(staff[i].second.empty(), !filled) << staff[i].first;
  }
  EXPECT_EQ(staff[12].first, "atelierStaffEmployArray");
}

TEST_F(DecoStaffSaveTest, ADecorationAnswerMovesOnByItsSelectors) {
  struct Row {
    int buy, install, sub;
    const char* dialog;  // shown when the answer comes, on the frame after the slash
    const char* frame;
    const char* expectedFrame;
    const char* expectedCalls;
  };
  const Row rows[] = {
      {1, 0, 1, "floorwallpaperitemallbuy", "floorwallpaperitemallbuying", "floorwallpaperitemallbuyend", ""},
      {4, 0, 3, "decoitembuy", "floorwallpaperitemallbuying", "decoitembuyend", ""},
      // A result only replaces its own wait frame.
      {1, 0, 1, "shopitembuy", "shopitembuying", "shopitembuying", ""},
      {4, 0, 4, "levelup", "", "levelup", ""},
      {11, 0, 2, "", "", "", "view;back 2;"},
      {2, 1, 1, "", "", "", "view;next;"},
      {3, 2, 2, "", "", "", "view;back 2;"},
      {3, 5, 1, "", "", "", ""},
      {2, 1, 3, "", "", "", ""},
      {0, 1, 1, "", "", "", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.buy) + "/" + std::to_string(r.install) + "/" + std::to_string(r.sub));
    calls.clear();
    game::messageMCClose(g());
    if (*r.dialog) showPopup(r.dialog, r.frame);
    g().decoBuyTypNum = r.buy;
    g().decoInstallTypNum = r.install;
    g().decoItemSub = r.sub;
    server::zgQuillaModeDecoInfoSave(g(), {{"storeFloorApplyArray", "2"}});
    scripted.answer(200, R"({"result":"ok"})");
    EXPECT_EQ(popup(), r.expectedFrame);
    EXPECT_EQ(calls, r.expectedCalls);
    EXPECT_EQ(g().decoBuyTypNum, 0);
    EXPECT_EQ(g().decoInstallTypNum, 0);
  }
}

TEST_F(DecoStaffSaveTest, AnErrorKeepsTheSelectorsAndEndsAWaitThatWouldLastForEver) {
  g().decoBuyTypNum = 2;
  g().decoInstallTypNum = 1;
  g().decoItemSub = 1;
  server::zgQuillaModeDecoInfoSave(g(), {{"storeFloorApplyArray", "2"}});
  scripted.answer(200, R"({"result":"error","message":"NotInputParamter"})");
  EXPECT_EQ(popup(), "");
  EXPECT_EQ(g().decoBuyTypNum, 2);
  EXPECT_EQ(g().decoInstallTypNum, 1);

  // A wait ends with its failure notice, never with the result.
  auto noticeShown = [this](const char* notice) { return g().messageMC->clip().child(notice).visible(); };
  for (const auto& [wait, notice] :
       {std::pair{"staffemploying", "mc_fail17"}, std::pair{"atelierlineadding", "mc_fail34"}}) {
    showPopup("staffemploy", wait);
    g().atelierStaffLineAddimg = std::string(wait) == "staffemploying" ? 0 : 1;
    server::zgQuillaModeStaffInfoSave(g(), {{"storeStaffEmployArray", "0,0,0,1"}});
    scripted.answer(200, R"({"result":"error","message":"NotValueScope"})");
    EXPECT_EQ(popup(), wait);
    EXPECT_TRUE(noticeShown(notice)) << wait;
  }
  // The decoration purchases' wait shows its own notice; a broken answer may have been saved, so nothing
  // goes back.
  showPopup("floorwallpaperitemallbuy", "floorwallpaperitemallbuying");
  g().decoBuyTypNum = 1;
  server::zgQuillaModeDecoInfoSave(g(), {{"storeDecoHoldArray1", "64"}});
  scripted.answer(200, "not json");
  EXPECT_EQ(popup(), "floorwallpaperitemallbuying");
  EXPECT_TRUE(g().messageMC->clip().child("mc_fail20").visible());
  EXPECT_EQ(g().decoBuyTypNum, 1);
}

TEST_F(DecoStaffSaveTest, AStaffAnswerEndsTheHireAnswersAStoryOfferOrShowsTheNewLine) {
  struct Row {
    int lineAdd, place, kind, storeOffer, atelierOffer, story;
    const char* waitFrame;  // of the staff dialog, "" none open
    const char* expectedFrame;
    const char* expectedCalls;
    const char* gainSent;  // endpoint of the reward, "" none
    int offerTaken;
  };
  const Row rows[] = {
      {0, 1, 2, 2, 0, 1, "", "", "story storyend;", "func_No12", 1},
      {0, 2, 3, 0, 3, 1, "", "", "story storyend;", "func_No14", 1},
      {0, 1, 2, 2, 3, 0, "", "", "", "", 1},  // both offers: no reward of either
      // Hired from the dialog while the same kind is on trial: the trial takes it, with its bonus, and no
      // end dialog opens; the wait closes and the trial is over.
      {0, 1, 2, 2, 0, 0, "staffemploying", "", "", "func_No12", 0},
      {0, 2, 1, 0, 3, 0, "staffemploying", "staffemployend", "", "", 0},
      {0, 2, 1, 0, 0, 0, "atelierlineadding", "atelierlineadding", "", "", 0},
      {1, 2, 1, 0, 0, 0, "atelierlineadding", "atelierlineadddone", "staff 2;", "", 0},
      {2, 2, 1, 0, 0, 0, "", "", "", "", 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.lineAdd) + "/" + std::to_string(r.place) + "/" + std::to_string(r.kind));
    calls.clear();
    game::messageMCClose(g());
    if (*r.waitFrame) showPopup("staffemploy", r.waitFrame);
    g().atelierStaffLineAddimg = r.lineAdd;
    g().staffEmployTyp = r.place;
    g().staffEmploySub = r.kind;
    g().storyEventStoreStaffEmployNum = r.storeOffer;
    g().storyEventAtelierStaffEmployNum = r.atelierOffer;
    g().isStoryModeNum = r.story;
    g().storyEventStaffEmploy = 0;
    server::zgQuillaModeStaffInfoSave(g(), {{"storeStaffEmployArray", "0,0,0,1"}});
    const std::size_t sent = scripted.sent.size();
    scripted.answer(200, R"({"result":"ok"})");
    EXPECT_EQ(popup(), r.expectedFrame);
    EXPECT_EQ(calls, r.expectedCalls);
    EXPECT_EQ(g().atelierStaffLineAddimg, 0);
    EXPECT_EQ(g().storyEventStaffEmploy, r.offerTaken);
    if (*r.gainSent) {
      ASSERT_EQ(scripted.sent.size(), sent + 1);
      EXPECT_EQ(lastUrl(), std::string("https://example.test/app/") + r.gainSent);
      scripted.answer(200, R"({"result":"error"})");
    } else {
      EXPECT_EQ(scripted.sent.size(), sent);
    }
  }
}

}  // namespace
