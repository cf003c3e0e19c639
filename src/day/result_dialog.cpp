/*
 * Shows the day's result, credits the mission's reward and shows the level-up dialog. The result
 * can be entered twice for one day, because a level-up may cover it and lead back, so
 * isGameResultDoneNum separates the first entry from a return. Story events, the promotion cost,
 * the reward and the tips belong to the first entry alone, while figures and texts are drawn at
 * both. Leaving for the map or the next preparation clears that mark and resets the day's sales
 * fields. The level-up dialog uses two flags of its own to decide between going back to the result
 * and closing.
 */
#include "day/result_dialog.h"

#include <array>
#include <cstddef>
#include <string>

#include "day/day_scenes.h"
#include "day/ready_dialog.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "rules/levels.h"
#include "rules/shop_purchase.h"
#include "rules/wallet.h"
#include "stage/clip.h"
#include "stage/stage.h"

namespace day {

using game::mainclip;
using stage::Clip;

namespace {

constexpr int kBranchLines = 17;
constexpr int kLevelMax = 200;

// Tutorials count from 1; one past the list's end counts as not seen.
bool tutorialSeen(const mainclip& game, int k) {
  const auto& list = game.tutorialDataInfoArray;
  return static_cast<std::size_t>(k) <= list.size() && list[static_cast<std::size_t>(k - 1)] != 0;
}

// Each hook is optional. A newly employed store staff member n from 1 to 5 gives event 35 + 2n, so
// 37 to 45, and an atelier one 45 + 2n, so 47 to 55. If both are set, only the store's event is
// raised.
void storyEventProc6(mainclip& game) {
  if (!tutorialSeen(game, 3) && game.isTutorialModeNum == 0 && game.tutoMCOpen) game.tutoMCOpen(game, 3);
  if (game.storyEventTyp1Proc) game.storyEventTyp1Proc(game, 19);
  if (!game.storyEventTyp3Proc) return;
  if (game.storyEventStoreStaffEmployNum >= 1 && game.storyEventStoreStaffEmployNum <= 5)
    game.storyEventTyp3Proc(game, 35 + 2 * game.storyEventStoreStaffEmployNum);
  else if (game.storyEventAtelierStaffEmployNum >= 1 && game.storyEventAtelierStaffEmployNum <= 5)
    game.storyEventTyp3Proc(game, 45 + 2 * game.storyEventAtelierStaffEmployNum);
}

// The first reward goes to the wallet rule for its kind, and a kind outside 2 to 6 pays nothing.
// The experience is paid in every case and comes last, since it may raise a level and open a
// dialog over the result. It must run once a day, which the caller ensures.
void missionRewardCredit(mainclip& game) {
  const std::int64_t amount = game.salesMissionRewardNum1;
  switch (game.salesMissionRewardTyp1) {
    case 2:
      rules::passionPlusProc(game, amount);
      break;
    case 3:
      rules::luckPlusProc(game, amount);
      break;
    case 4:
      rules::goldPlusProc(game, amount);
      break;
    case 5:
      rules::shopPointPlusProc(game, amount);
      break;
    case 6:
      rules::shopItemPlusProc(game, game.salesMissionRewardItemTyp1, amount);
      break;
    default:
      break;
  }
  rules::expPlusProc(game, game.salesMissionRewardNum2);
}

void missionRewardShow(mainclip& game, Clip& host) {
  Clip& panel = host.child("mc_missionrewardclip6");
  panel.setVisible(game.salesMissionOk == 1);
  // A missed mission leaves the panel hidden, so its contents are not touched.
  if (game.salesMissionOk != 1) return;
  Clip& icon1 = panel.child("mc_ptyp1");
  if (game.salesMissionRewardTyp1 == 6)
    icon1.gotoAndStop("item_" + std::to_string(game.salesMissionRewardItemTyp1));
  else
    icon1.gotoAndStop(game.salesMissionRewardTyp1);
  panel.child("txt_num1").setText(std::to_string(game.salesMissionRewardNum1));
  panel.child("mc_ptyp2").gotoAndStop(game.salesMissionRewardTyp2);
  panel.child("txt_num2").setText(std::to_string(game.salesMissionRewardNum2));
}

// The day's figure in a record panel; its effect plays when the day made (or matched) the record.
void recordShow(Clip& panel, std::int64_t record, std::int64_t today) {
  panel.child("txt_num").setText(std::to_string(record));
  Clip& effect = panel.child("mc_effect");
  // A day of 0 does not play the effect, even against a record of 0.
  if (today > 0 && today >= record)
    effect.gotoAndPlay(2);
  else
    effect.gotoAndStop(1);
}

void salesResultSet6(mainclip& game, Clip& host, bool firstEntry) {
  // Cleared on every entry, as the effects are shown again below only if boost item 4 was chosen.
  for (int k = 1; k <= 3; ++k) host.child("mc_item4effect6_" + std::to_string(k)).setVisible(false);
  // Takings and bonuses are paired by position: index 0 fills "txt_num1_16" and "txt_num2_16",
  // where the last 6 is part of each name and not of the line's number.
  const std::array<std::int64_t, 4> takings{game.salesStoreClothAmount, game.salesStoreSundryAmount,
                                            game.salesStorePackingAmount, game.salesDeliveryAmount};
  const std::array<std::int64_t, 4> bonuses{game.salesStoreGoldBonusNum, game.salesStorePassionBonusNum,
                                            game.salesStoreLuckBonusNum, game.salesStoreShopPointBonusNum};
  std::int64_t goods = 0;
  for (std::size_t i = 0; i < takings.size(); ++i) {
    const std::string k = std::to_string(static_cast<std::int64_t>(i) + 1);
    host.child("txt_num1_" + k + "6").setText(std::to_string(takings[i]));
    host.child("txt_num2_" + k + "6").setText(std::to_string(bonuses[i]));
    goods += takings[i];
  }
  // The half-price offer is used up by the day it was shown for, with promotions or without; a second
  // entry (back from a level-up) shows the cost it showed first.
  if (firstEntry) {
    int promotions = 0;
    // Each comparison adds 1 or 0, so the sum is the number of promotions that ran, whatever value
    // their fields hold above 0.
    for (int k = 1; k <= 3; ++k) promotions += game.isSalesPromotionNum[static_cast<std::size_t>(k)] > 0;
    // The price must be read before the offer is cleared on the next line, or the day would be
    // shown at the full price. The cost is kept in `game` for a second entry.
    game.salesResultPromotionCost = salesPromotionPrice(game) * promotions;
    game.storyEventDiscountTypNum19 = 0;
  }
  host.child("txt_num3_16").setText(std::to_string(game.salesResultPromotionCost));
  if (game.salesShopItemSelect[4] == 1)
    for (int k = 1; k <= 3; ++k) {
      Clip& effect = host.child("mc_item4effect6_" + std::to_string(k));
      effect.setVisible(true);
      effect.gotoAndPlay(2);
    }
  host.child("txt_amount6").setText(std::to_string(game.currentTopAmountNum));
  host.child("txt_profit6").setText(std::to_string(game.currentTopSalesNum));
  // The grade goes by the four takings added together, without the bonuses or the promotion cost:
  // 3000, 1500, 400 and 200 make 5100, which is grade 2.
  host.child("mc_resulttext6").gotoAndStop(salesResultGrade(goods));
  host.child("txt_exp6").setText(std::to_string(game.salesStoreExpNum));

  Clip& branches = host.child("mc_branch6");
  // The branch lines appear only once the map has more than one area.
  branches.setVisible(game.mapAreaNum > 1);
  if (game.mapAreaNum > 1) {
    const bool ko = game.gameLanguage == "ko";
    for (int k = 1; k <= kBranchLines; ++k) {
      const std::string name =
          game.stage.words().get("area." + std::to_string(k) + ".name", ko ? "ko" : "en");
      branches.child("txt_branch6_" + std::to_string(k))
          .setText(name + (ko ? " 수익 : " : " Revenue : ") +
                   std::to_string(game.branchAmount[static_cast<std::size_t>(k)]));
    }
  }
  recordShow(host.child("mc_topamount"), game.topSalesAmountNum, game.currentTopAmountNum);
  recordShow(host.child("mc_topscore"), game.topSalesNum, game.currentTopSalesNum);
  missionRewardShow(game, host);
  // The credit is the last step, so the result is fully drawn when the experience opens a level-up
  // over it.
  if (firstEntry && game.salesMissionOk == 1) missionRewardCredit(game);
}

void gameLanguageSet6(mainclip& game, Clip& host) {
  for (int k = 1; k <= 15; ++k)
    if (Clip* words = host.find("mc_textclip6_" + std::to_string(k))) game::languageFrame(game, *words);
  game::languageFrame(game, host.at("mc_branch6.mc_textclip"));
  game::languageFrame(game, host.at("mc_topamount.mc_textclip"));
  game::languageFrame(game, host.at("mc_topscore.mc_textclip"));
  game::languageFrame(game, host.at("mc_missionrewardclip6.mc_textclip"));
  game::languageFrame(game, host.at("btn_sales6.mc_textclip"));
  game::languageFrame(game, host.at("btn_mapmove6.mc_textclip"));
}

// The tips follow a day's result that leaves nothing else to show.
void tipsOpen(mainclip& game) {
  // A newly employed staff member, a tutorial or a story in progress each holds the tips back.
  if (game.isTutorialModeNum == 0 && game.isStoryModeNum == 0 && game.storyEventStoreStaffEmployNum == 0 &&
      game.storyEventAtelierStaffEmployNum == 0 && game.tutoMCOpen)
    game.tutoMCOpen(game, 99);
}

void enterResult(mainclip& game, Clip& host) {
  const bool first = game.isGameResultDoneNum == 0;
  // Set before anything else runs, so that a return from a level-up raised during this entry is
  // not taken for a first one. The entry goes on with its own copy in `first`.
  game.isGameResultDoneNum = 1;
  game::armButton(host.child("btn_sales6"), [&game] {
    game::focus0(game);
    // Cleared on the way out, or the next day's result would be taken for a return and pay no
    // reward.
    game.isGameResultDoneNum = 0;
    salesVarInitSet(game);
    salesMenuMCClose(game);
    game.messageMC->moveTo("gameready");
    game::gameEffectSound(game, 1);
  });
  game::armButton(host.child("btn_mapmove6"), [&game] {
    game::focus0(game);
    game.isGameResultDoneNum = 0;
    salesVarInitSet(game);
    game::messageMCClose(game);
    salesMenuMCClose(game);
    game::gameEffectSound(game, 1);
  });
  if (first) storyEventProc6(game);
  salesResultSet6(game, host, first);
  gameLanguageSet6(game, host);
  if (first) tipsOpen(game);
}

// Only direct children whose names start with "mc_textclip" are switched, to frame 1 for Korean
// and 2 for English. Any other language leaves the page as it is.
void levelLanguageSet(const mainclip& game, Clip& page) {
  if (game.gameLanguage != "ko" && game.gameLanguage != "en") return;
  for (const auto& c : page.children())
    if (c->name().rfind("mc_textclip", 0) == 0) c->gotoAndStop(game.gameLanguage == "ko" ? 1 : 2);
}

void levelSet6_1(mainclip& game, Clip& host) {
  host.child("txt_level").setText(std::to_string(game.qmGameLevelNum));
  Clip& panel = host.child("mc_possibleclip6_1");
  const std::string label = "lv" + std::to_string(game.qmGameLevelNum);
  // The label is tested before the jump, so a level without a page of its own leaves the panel
  // where it stands.
  if (game.qmGameLevelNum <= kLevelMax && panel.hasLabel(label)) {
    panel.gotoAndStop(label);
    levelLanguageSet(game, panel);
  }
  host.child("mc_leveluprewardclip6_1").gotoAndStop(levelUpRewardPage(game.qmGameLevelNum));
}

// OK and the back key: back to the result when the level-up came with or over it, else closed.
void levelUpLeave(mainclip& game) {
  if (game.isGameResultLevelUpNum == 1 || game.isLevelUpResultReturnNum == 1) {
    // Both flags are cleared before the move, so one level-up leads back once and a later one,
    // opened elsewhere, simply closes.
    game.isGameResultLevelUpNum = 0;
    game.isLevelUpResultReturnNum = 0;
    game.messageMC->moveTo("gameresult");
    return;
  }
  game::messageMCClose(game);
}

void enterLevelUp(mainclip& game, Clip& host) {
  for (const char* name : {"btn_yes6", "btn_yes6_1"})
    game::armButton(host.child(name), [&game] {
      game::focus0(game);
      game::gameEffectSound(game, 1);
      levelUpLeave(game);
    });
  levelSet6_1(game, host);
  game::languageFrame(game, host.child("mc_textclip6_1_1"));
  game::languageFrame(game, host.child("mc_textclip6_1_2"));
}

}  // namespace

// Each limit belongs to the better grade: 10000 gives 1, 9999 gives 2 and 999 gives 4.
int salesResultGrade(std::int64_t goods) {
  if (goods >= 10000) return 1;
  if (goods >= 5000) return 2;
  if (goods >= 1000) return 3;
  return 4;
}

// Up to level 100 a page covers ten levels, the last included: level 20 gives 19 / 10 + 1 = 2 and
// level 21 gives 3. Page 11 covers 101 to 170, page 12 covers 171 to 190 and page 13 the rest.
// Levels of 10 and below, 0 and negatives included, give page 1.
int levelUpRewardPage(int level) {
  if (level <= 100) return level <= 10 ? 1 : (level - 1) / 10 + 1;
  if (level <= 170) return 11;
  if (level <= 190) return 12;
  return 13;
}

void levelUpDialogOpen(mainclip& game) {
  // A level-up paid by the result (the mission's experience) leads back to the result.
  if (game::messageMCShows(game, "gameresult")) game.isLevelUpResultReturnNum = 1;
  game::messageMCOpen(game, "levelup");
}

void addResultDialogs(mainclip& game) {
  // The back key takes the same way out as the map button, without its sound.
  game.messageMC->add({"gameresult", enterResult, [](mainclip& g) {
                         game::focus0(g);
                         g.isGameResultDoneNum = 0;
                         salesVarInitSet(g);
                         game::messageMCClose(g);
                         salesMenuMCClose(g);
                       }});
  game.messageMC->add({"levelup", enterLevelUp, [](mainclip& g) {
                         game::focus0(g);
                         levelUpLeave(g);
                       }});
  // Lets code outside open the level-up dialog through `game`, with the way back to the result
  // already arranged.
  game.levelUpDialogOpen = levelUpDialogOpen;
}

}  // namespace day
