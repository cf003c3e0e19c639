// The wait dialogs' rule: a refused reply that the shop's or research's wait dialog waits for ends the wait
// with its notice, never the result; a refused research costume is given back to the screen to hand out
// again; the notice's OK and the back key close it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/research.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "server/holdings_save.h"
#include "stage/clip.h"
#include "support/scripted_game.h"

namespace {

class ShopWaitTest : public testing_support::ScriptedGame {
 protected:
  bool failShown(const char* n) { return g().messageMC->clip().child(std::string("mc_fail") + n).visible(); }
  void tap(stage::Clip& c) {
    const stage::Rect b = c.stageBounds();
    const stage::Point p{b.x + b.w / 2, b.y + b.h / 2};
    app->stage.pointerDown(p);
    app->stage.pointerUp(p);
  }
};

TEST_F(ShopWaitTest, ARefusedResearchCostumeIsNotKeptAndTheNoticeCloses) {
  g().researchItemTyp = 2;
  g().researchItemNo = 3;
  const int costume = data::researchRow(2, 3)->clothNumber;
  g().clothHoldInfoArray3 = std::vector<int>(39, 0);
  g().clothHoldInfoArray3[costume - 1] = 1;  // as the receipt marked it
  int ends = 0;
  g().researchClothGetEnd = [&ends](game::mainclip&) { ++ends; };
  // The reply may come while the dialog still opens.
  game::messageMCOpen(g(), "researchclothgetting");
  g().dataIsClothHoldTypNum = 3;
  server::zgQuillaModeClothHoldInfoSave(g(), {{"clothHoldInfoArray3", "1"}});
  error();
  EXPECT_EQ(popup(), "researchclothgetting");
  EXPECT_TRUE(failShown("30"));
  EXPECT_EQ(g().dataIsClothHoldTypNum, 0);
  // A second refusal changes nothing; the back key then acts as OK.
  EXPECT_TRUE(g().waitDialogFailProc(g()));
  g().messageMC->back(g());
  EXPECT_EQ(popup(), "");
  EXPECT_EQ(g().clothHoldInfoArray3[costume - 1], 0);
  EXPECT_EQ(ends, 1);
}

TEST_F(ShopWaitTest, ARefusedPurchaseClosesOnOkWithoutItsEndStep) {
  g().storyEventDiscountTypNum10 = 1;
  g().shopItemTyp = 2;
  showPopup("shopitembuy", "shopitembuying");
  EXPECT_FALSE(failShown("26"));
  EXPECT_TRUE(g().waitDialogFailProc(g()));
  EXPECT_EQ(popup(), "shopitembuying");
  tap(g().messageMC->clip().at("mc_fail26.btn_yes26"));
  EXPECT_EQ(popup(), "");
  EXPECT_EQ(g().storyEventDiscountTypNum10, 1) << "no purchase ended, so the offer stays";
  // Without a wait dialog the rule takes nothing: the connection error stays the answer.
  EXPECT_FALSE(g().waitDialogFailProc(g()));
}

}  // namespace
