/*
 * Builds the content of the map's area dialogs from the area table and the player's progress, and
 * carries a confirmed move through to its charge. A move runs from "areamove" through
 * "areamovepopup" to "areamoving", where areaMovingProc makes the changes; areaMoveCheckDoneProc
 * later charges the price and opens "areamoveend". The price charged is the one stored in the game
 * when "areamove" was last filled, so that dialog has to be entered before a move. The other two
 * dialogs only show the area held in selectAreaNum.
 */
#include "hub/area_move.h"

#include <string>

#include "data/areas.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "hub/map.h"
#include "rules/achievements.h"
#include "rules/areas.h"
#include "rules/price_check.h"
#include "rules/wallet.h"
#include "stage/clip.h"

namespace hub {

using game::mainclip;
using stage::Clip;

namespace {

constexpr int localClothGoal = 100;

// An area owns three consecutive entries, so area 10 reads indexes 27, 28 and 29. An index outside
// the array counts as not made, which keeps a short array from passing the check.
bool localClothesMade(const mainclip& game, int area) {
  const auto& made = game.clothHoldInfoArray2;
  for (int i = 3 * area - 3; i < 3 * area; ++i)
    if (i < 0 || static_cast<std::size_t>(i) >= made.size() || made[i] < localClothGoal) return false;
  return true;
}

std::string levelText(int level) {
  return "LV." + std::to_string(level);
}

// The reward panel's text clips and the caption's lines, on the language frame.
void areaPanelsSet(mainclip& game, Clip& host, int s, int area) {
  Clip& reward = host.child("mc_arearewardclip" + std::to_string(s));
  reward.gotoAndStop(area);
  // The text clips differ by area: 5 and 9 have two, the five areas below have one, and for the
  // rest none is looked up. The frame is set first because these clips go with it.
  if (area == 5 || area == 9) {
    game::languageFrame(game, reward.child("mc_textclip1"));
    game::languageFrame(game, reward.child("mc_textclip2"));
  } else if (area == 4 || area == 11 || area == 13 || area == 15 || area == 17) {
    game::languageFrame(game, reward.child("mc_textclip"));
  }
  Clip& caption = host.child("mc_arearewartextdclip" + std::to_string(s));
  const bool grows = area == 5 || area == 9;
  caption.gotoAndStop(grows ? 2 : 1);
  // The clip names carry the caption's frame and then the line: area 5 sets mc_textclip2_1 to
  // mc_textclip2_4, area 6 sets mc_textclip1_1 to mc_textclip1_3.
  for (int k = 1; k <= (grows ? 4 : 3); ++k)
    game::languageFrame(
        game, caption.child("mc_textclip" + std::to_string(grows ? 2 : 1) + "_" + std::to_string(k)));
  host.child("mc_areadp" + std::to_string(s)).gotoAndStop(area);
  Clip& name = host.child("mc_areaname" + std::to_string(s));
  game::languageFrame(game, name);
  name.child("mc_areaname").gotoAndStop(area);
}

// Frame 1 is the met mark and frame 2 the unmet one. The words are set only on the unmet frame,
// and only for marks whose caller says through `note` that they have some.
void check(mainclip& game, Clip& mark, bool met, bool note) {
  mark.gotoAndStop(met ? 1 : 2);
  if (!met && note) game::languageFrame(game, mark.child("mc_textclip"));
}

void areaMoveInfoSet1(mainclip& game, Clip& host) {
  const int a = game.mapAreaNum;
  const int n = a + 1;
  const AreaMoveCheck c = areaMoveCheck(game);
  Clip& cloth = host.child("mc_areaclothcheckclip1");
  Clip& clothMark = host.child("mc_checkview1_3");
  cloth.setVisible(c.clothAsked);
  clothMark.setVisible(c.clothAsked);
  areaPanelsSet(game, host, 1, n);
  // Kept for areaMoveCheckDoneProc. By the time it charges, the area number has gone up, so
  // working the price out again would read the row of the area after the one just reached.
  game.areaMovePriceTypNum = c.priceTyp;
  game.areaMovePriceNum = c.price;
  host.child("txt_arealevel1").setText(levelText(c.level));
  host.child("mc_pricetyp1").gotoAndStop(c.priceTyp == 1 ? 1 : 2);
  host.child("txt_areagold1").setText(std::to_string(c.price));
  check(game, host.child("mc_checkview1_1"), c.levelMet, true);
  check(game, host.child("mc_checkview1_2"), c.moneyMet, true);
  if (c.clothAsked) {
    // Leaving area 10 shows frame 1 and leaving area 17 shows frame 8.
    cloth.gotoAndStop(a - 9);
    check(game, clothMark, c.clothMet, false);
    game::languageFrame(game, cloth.child("mc_textclip"));
  }
  // Frame 2 is more than a look: the button's handler reads it to decide whether a press may go
  // on.
  host.child("btn_yes1").gotoAndStop(c.met() ? 2 : 1);
  game::languageFrame(game, host.child("mc_textclip1"));
  game::languageFrame(game, host.at("btn_yes1.mc_textclip"));
}

void areaInfoSet2(mainclip& game, Clip& host) {
  const int s = game.selectAreaNum;
  const auto row = data::areaRow(s);
  // An area without a row leaves the dialog's clips and texts as they stand.
  if (!row) return;
  areaPanelsSet(game, host, 2, s);
  host.child("txt_arealevel2").setText(levelText(row->moveableLevel));
  host.child("mc_pricetyp2").gotoAndStop(row->movingCost.typ == data::PriceTyp::Brooch ? 1 : 2);
  host.child("txt_areagold2").setText(std::to_string(row->movingCost.amount));
  game::languageFrame(game, host.child("mc_textclip2"));
}

void areaInfoSet3(mainclip& game, Clip& host) {
  const int s = game.selectAreaNum;
  host.child("mc_areadp3").gotoAndStop(s);
  Clip& name = host.child("mc_areaname3");
  game::languageFrame(game, name);
  name.child("mc_areaname").gotoAndStop(s);
  const auto& staff = game.storeStaffEmployArray;
  // The fifth staff entry decides the figure; a list too short to hold it gives "staff1".
  const bool second = staff.size() > 4 && staff[4] == 2;
  host.at("mc_chardp.mc_char").gotoAndStop(second ? "staff2" : "staff1");
  game::languageFrame(game, host.child("mc_textclip3_1"));
  game::languageFrame(game, host.child("mc_textclip3_2"));
}

// A dialog button that closes the host with effect 1.
void armClose(mainclip& game, Clip& button) {
  game::armButton(button, [&game] {
    game::focus0(game);
    game::messageMCClose(game);
    game::gameEffectSound(game, 1);
  });
}

// The end dialog's OK, and the back key there without its sound.
void areaMoveEnd(mainclip& game, MapScreen& map) {
  // The discount ends here, once the move is complete, and not when the price is charged. The
  // story's done step runs before the flag is cleared, and either story callback may be unset.
  if (game.storyEventDiscountTypNum22 == 1) {
    if (game.storyEventDoneProc) game.storyEventDoneProc(game, game.storyEventCategory);
    game.storyEventDiscountTypNum22 = 0;
  }
  map.mapAreaSet();
  game::messageMCClose(game);
  if (game.storyEventTyp2Proc) game.storyEventTyp2Proc(game, 1);
}

}  // namespace

// Works only from the current state and changes nothing. With no row for the next area the
// defaults come back, and levelMet and moneyMet being false keep met() false.
AreaMoveCheck areaMoveCheck(const mainclip& game) {
  AreaMoveCheck c;
  const int a = game.mapAreaNum;
  const auto row = data::areaRow(a + 1);
  if (!row) return c;
  c.level = row->moveableLevel;
  c.priceTyp = static_cast<int>(row->movingCost.typ);
  c.price = row->movingCost.amount;
  // Whole-number division drops the remainder: 1001 gold becomes 500. A brooch price is left whole
  // even while the offer stands.
  if (game.storyEventDiscountTypNum22 == 1 && row->movingCost.typ == data::PriceTyp::Gold) c.price /= 2;
  c.levelMet = game.qmGameLevelNum >= c.level;
  c.moneyMet = rules::checkPrice(game, rules::priceCurrency(c.priceTyp), c.price).covered;
  c.clothAsked = a >= 10 && a <= 17;
  // Counts as met when nothing is asked, so met() can simply join the three conditions. From area
  // 9 no designs are asked; from area 10 all three must have reached 100.
  c.clothMet = !c.clothAsked || localClothesMade(game, a);
  return c;
}

void areaMovingProc(mainclip& game) {
  // The flags and counters are cleared before the steps below, so nothing counted for an earlier
  // move is carried into this one.
  game.isAreaMoving = 1;
  game.isAreaMoveCheckNum = 0;
  game.isAreaMoveFailNum = 0;
  game.isAreaMoveShopInfoDone = game.isAreaMoveClothDone = 0;
  // Must come before the achievement, which adds the area number as it stands after the raise.
  rules::areaNumPlusProc(game);
  // Achievement 4 adds up the areas reached: 2 after the first move, 2 + 3 after the second.
  rules::researchProgressPlusProc(game, 4, game.mapAreaNum);
  rules::localClothPlusProc(game);
}

void areaMoveCheckDoneProc(mainclip& game) {
  game::gameEffectSound(game, 41);
  // The charge does not depend on the dialog: if no message is showing, the price is still taken
  // and only the end dialog is left out. A currency other than 1 or 2 charges nothing.
  if (game.areaMovePriceTypNum == 1) rules::broochMinusProc(game, game.areaMovePriceNum);
  if (game.areaMovePriceTypNum == 2) rules::goldMinusProc(game, game.areaMovePriceNum);
  if (game.isMessageNum == 1) game.messageMC->moveTo("areamoveend");
}

// The end dialog's handlers keep a reference to `map`, so the map screen must live as long as they
// can be called.
void addAreaDialogs(mainclip& game, MapScreen& map) {
  game::PopupHost& host = *game.messageMC;
  auto close = [](mainclip& g) { game::messageMCClose(g); };

  host.add({"areamove",
            [](mainclip& g, Clip& h) {
              Clip* yes = &h.child("btn_yes1");
              game::armButton(*yes, [&g, yes] {
                game::focus0(g);
                // With a requirement unmet the button is on frame 1, and a press gives neither
                // sound nor step.
                if (yes->currentFrame() != 2) return;
                game::gameEffectSound(g, 1);
                g.messageMC->moveTo("areamovepopup");
              });
              armClose(g, h.child("btn_no1"));
              areaMoveInfoSet1(g, h);
            },
            close});

  host.add({"areainfo",
            [](mainclip& g, Clip& h) {
              armClose(g, h.child("btn_yes2"));
              areaInfoSet2(g, h);
            },
            close});

  host.add({"branch",
            [](mainclip& g, Clip& h) {
              armClose(g, h.child("btn_yes3"));
              areaInfoSet3(g, h);
            },
            close});

  // Saying no, or the back key, returns to "areamove" instead of closing; entering it again
  // recomputes the check and the stored price.
  host.add({"areamovepopup",
            [](mainclip& g, Clip& h) {
              game::armButton(h.child("btn_yes7"), [&g] {
                game::focus0(g);
                // The wait goes up before the move starts. The other way round, an end dialog
                // opened by the move's completion could be covered by the wait.
                g.messageMC->moveTo("areamoving");
                areaMovingProc(g);
                game::gameEffectSound(g, 2);
              });
              game::armButton(h.child("btn_no7"), [&g] {
                game::focus0(g);
                g.messageMC->moveTo("areamove");
                game::gameEffectSound(g, 1);
              });
              game::languageFrame(g, h.child("mc_textclip7"));
            },
            [](mainclip& g) { g.messageMC->moveTo("areamove"); }});

  // Has no button and no back action, since the move is already under way; areaMoveCheckDoneProc
  // leads on from here.
  host.add({"areamoving", [](mainclip&, Clip&) {}, {}});

  host.add({"areamoveend",
            [&map](mainclip& g, Clip& h) {
              game::armButton(h.child("btn_yes8"), [&g, &map] {
                game::focus0(g);
                areaMoveEnd(g, map);
                game::gameEffectSound(g, 1);
              });
              game::languageFrame(g, h.child("mc_textclip8"));
            },
            [&map](mainclip& g) { areaMoveEnd(g, map); }});
}

}  // namespace hub
