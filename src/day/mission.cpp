/*
 * Draws one mission a day into the fields of `game`, shows it in the floor's pop-up and counts
 * progress until the target is met. The set-up draws first, because the pop-up's texts, icons and
 * picture are read back from those fields. The pop-up's OK then starts the clock and swaps the
 * pop-up for the counter. From there each matching report of work raises the progress and rewrites
 * the counter, and reaching the target sets salesMissionOk, which stops further counting. The
 * rewards are only chosen here and are not credited.
 */
#include "day/mission.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "data/cloth.h"
#include "day/day_clock.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "platform/device.h"
#include "server/holdings_save.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "widgets/day_scene.h"
#include "widgets/item_picture.h"

namespace day {

using game::mainclip;
using stage::Clip;

namespace {

constexpr int kTypes = 7;
constexpr int kMakeKind = 1;
constexpr int kShopItemReward = 6;
constexpr int kExpReward = 7;
// The design desk's category tabs, by cloth type.
constexpr std::array<double, 8> kDeskTabX{0, 3, 65, 127, 189, 250, 312, 375};

// A random index into a list of `count` entries: with random01 below 1 the result runs from 0 to
// count - 1, so 0.5 with a count of 3 gives floor(1.5) = 1. The callers index with it directly, so
// the count must not be 0.
int draw(mainclip& game, std::size_t count) {
  return static_cast<int>(std::floor(game.device.random01() * static_cast<double>(count)));
}

std::string words(const mainclip& game, const std::string& key) {
  return game.stage.words().get(key, game.gameLanguage);
}

std::string titleText(const mainclip& game) {
  return words(game, "mission.title." + std::to_string(game.salesMissionTyp));
}

std::string progressText(const mainclip& game) {
  return std::to_string(game.salesMissionProgressNum) + "/" + std::to_string(game.salesMissionNum);
}

// Null while the floor scene is absent, so callers test it before they draw; the mission's fields
// are kept up either way.
Clip* floorClip(mainclip& game) {
  widgets::DayScene* floor = widgets::dayScene(game, 21);
  return floor ? &floor->clip() : nullptr;
}

// A reward icon: a shop item by its labelled frame, any other kind by its numbered frame.
void rewardIcon(Clip& icon, int kind, int itemKind) {
  if (kind == kShopItemReward)
    icon.gotoAndStop("item_" + std::to_string(itemKind));
  else
    icon.gotoAndStop(kind);
}

// Packs the chosen boost items into the panel's slots from the left, so a slot number is not an
// item number: with items 4 and 6 chosen, slot 1 shows item 4, slot 2 shows item 6 and slots 3 and
// 4 stay blank. With none chosen the whole panel is hidden.
void boostPanelSet(mainclip& game, Clip& panel) {
  std::vector<int> items;
  for (int k = 4; k <= 7; ++k)
    if (game.salesShopItemSelect[static_cast<std::size_t>(k)] == 1) items.push_back(k);
  panel.setVisible(!items.empty());
  if (items.empty()) return;
  // All four slots are blanked first, or a shorter choice would leave an earlier day's items in
  // the last slots.
  for (int i = 1; i <= 4; ++i) {
    panel.child("mc_dp" + std::to_string(i)).gotoAndStop(1);
    panel.child("txt_name" + std::to_string(i)).setText("");
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    panel.child("mc_dp" + n).gotoAndStop("item" + std::to_string(items[i]));
    panel.child("txt_name" + n).setText(words(game, "shop.5." + std::to_string(items[i]) + ".name"));
  }
}

// Done once the progress reaches the target; a quest of the sales missions takes note.
void salesMissionCheckProc(mainclip& game, Clip* floor) {
  if (game.salesMissionProgressNum < game.salesMissionNum) return;
  game.salesMissionOk = 1;
  if (floor) floor->at("mc_missionview.mc_ok").setVisible(true);
  if (game.questTypNum == 17) game.questMissionSalesNum = 1;
}

}  // namespace

std::string salesMissionTaskText(const mainclip& game, int kind, std::int64_t target) {
  return game.stage.words().get("mission.task." + std::to_string(kind), game.gameLanguage, target);
}

void salesMissionDraw(mainclip& game) {
  game.salesMissionOk = 0;
  game.salesMissionProgressNum = 0;
  for (auto& list : game.salesMissionClothArray) list.clear();
  // Type 1 is in the list from the start and the loop adds only types above 1, so it is not
  // entered twice and the type draw has at least one entry.
  std::vector<int> types{1};
  for (int t = 1; t <= kTypes; ++t) {
    auto& candidates = game.salesMissionClothArray[static_cast<std::size_t>(t)];
    const auto& held = server::clothHoldList(game, t);
    // Every item of the first line is the player's from the start; the others once one is held.
    const int size = t == 1 ? std::max<int>(static_cast<int>(held.size()), data::clothTypeSize(1))
                            : static_cast<int>(held.size());
    // For type 1 the count may exceed the held list; testing the type first keeps the list from
    // being read past its end.
    for (int n = 1; n <= size; ++n)
      if (t == 1 || held[static_cast<std::size_t>(n - 1)] > 0) candidates.push_back(n);
    if (t > 1 && !candidates.empty()) types.push_back(t);
  }
  game.salesMissionClothTyp = types[static_cast<std::size_t>(draw(game, types.size()))];
  const auto& candidates = game.salesMissionClothArray[static_cast<std::size_t>(game.salesMissionClothTyp)];
  game.salesMissionClothSub = candidates[static_cast<std::size_t>(draw(game, candidates.size()))];
  game.salesMissionTyp = draw(game, 2) + 1;
  // Kind 1 asks for 5 to 7 pieces, kind 2 for 3 to 5.
  game.salesMissionNum = draw(game, 3) + (game.salesMissionTyp == kMakeKind ? 5 : 3);
  // Gives a kind from 2 to 6. Experience, kind 7, is not among them because it is the fixed second
  // reward.
  game.salesMissionRewardTyp1 = draw(game, 5) + 2;
  game.salesMissionRewardItemTyp1 = 0;
  if (game.salesMissionRewardTyp1 == kShopItemReward) {
    // One of items 4 to 8, in a fixed amount of 2, while the other rewards grow with the target: a
    // target of 5 pays 50 for kind 4, or 5 for kinds 2, 3 and 5, and 15 experience with each.
    game.salesMissionRewardItemTyp1 = draw(game, 5) + 4;
    game.salesMissionRewardNum1 = 2;
  } else if (game.salesMissionRewardTyp1 == 4) {
    game.salesMissionRewardNum1 = game.salesMissionNum * 10;
  } else {
    game.salesMissionRewardNum1 = game.salesMissionNum;
  }
  game.salesMissionRewardTyp2 = kExpReward;
  game.salesMissionRewardNum2 = game.salesMissionNum * 3;
}

void salesMissionSet(mainclip& game, Clip& floor) {
  salesMissionDraw(game);
  if (widgets::DayScene* atelier = widgets::dayScene(game, 22))
    if (Clip* marker = atelier->clip().findAt("mc_clothdeskclip.mc_missiontyptext"))
      marker->setX(kDeskTabX[static_cast<std::size_t>(game.salesMissionClothTyp)]);

  Clip& popup = floor.child("mc_missionpopup");
  missionClothRemoveProc(game, floor);  // a day left before its OK may still show its picture
  missionClothAddClip(game, popup.child("mc_clothdp"), game.salesMissionClothTyp, game.salesMissionClothSub);
  // Marks the picture as shown; without the mark the later removal would do nothing.
  game.isMissionClothNum = 1;
  popup.child("txt_name")
      .setText(words(game, data::itemNameKey(game.salesMissionClothTyp, game.salesMissionClothSub)));
  popup.child("txt_mission").setText(salesMissionTaskText(game, game.salesMissionTyp, game.salesMissionNum));
  rewardIcon(popup.child("mc_ptyp1"), game.salesMissionRewardTyp1, game.salesMissionRewardItemTyp1);
  popup.child("txt_num1").setText(std::to_string(game.salesMissionRewardNum1));
  popup.child("mc_ptyp2").gotoAndStop(kExpReward);
  popup.child("txt_num2").setText(std::to_string(game.salesMissionRewardNum2));
  floor.child("mc_missionview").setVisible(false);
  Clip& panel = popup.child("mc_useitemclip");
  boostPanelSet(game, panel);
  game::languageFrame(game, popup.child("mc_textclip"));
  game::languageFrame(game, panel.child("mc_textclip"));
  // The handler keeps references to the game and the floor, so both must outlive the armed button.
  game::armButton(popup.child("btn_ok"), [&game, &floor] { mcMissionpopupBtnOk(game, floor); });
  // The pop-up is shown and put away by its x: 0 brings it on, -1000 takes it off the stage.
  popup.setX(0);
}

void mcMissionpopupBtnOk(mainclip& game, Clip& floor) {
  game::focus0(game);
  salesTimerStart(game);
  floor.child("mc_missionpopup").setX(-1000);
  floor.child("mc_missionview").setVisible(true);
  salesMissionNumSet(game, floor);
  missionClothRemoveProc(game, floor);
  // The staff hooks may be unset, and the day then starts without them.
  if (game.staffMoveStartProc) game.staffMoveStartProc(game);
  if (game.mcStaffActionProc) {
    game.mcStaffActionProc(game, 4, 1);
    game.mcStaffActionProc(game, 5, 1);
  }
}

void salesMissionNumSet(mainclip& game, Clip& floor) {
  Clip& view = floor.child("mc_missionview");
  view.child("mc_ok").setVisible(game.salesMissionOk == 1);
  widgets::showItemFrame(view.child("mc_clothdp"), game.salesMissionClothTyp, game.salesMissionClothSub);
  view.child("txt_name").setText(titleText(game));
  view.child("txt_num").setText(progressText(game));
}

void salesMissionPlusNum(mainclip& game, int kind, int type, int number, std::int64_t amount) {
  // Kind 0 is refused outright, so that it cannot match a mission kind that is still 0.
  if (kind != game.salesMissionTyp || kind == 0 || type != game.salesMissionClothTyp ||
      number != game.salesMissionClothSub)
    return;
  Clip* floor = floorClip(game);
  // Counts piece by piece and stops once the mission is done, so the progress does not pass the
  // target: at 4/5, an amount of 3 ends at 5/5. A zero or negative amount counts nothing.
  for (std::int64_t i = 0; i < amount && game.salesMissionOk == 0; ++i) {
    game.salesMissionProgressNum += 1;
    if (floor) floor->at("mc_missionview.txt_num").setText(progressText(game));
    salesMissionCheckProc(game, floor);
  }
}

void missionClothAddClip(mainclip& game, Clip& holder, int type, int number) {
  widgets::addItemClip(game.art, {&holder}, data::ItemPicture::Large, widgets::ItemKinds::All, type, number);
}

void missionClothRemoveProc(mainclip& game, Clip& floor) {
  if (game.isMissionClothNum != 1) return;
  widgets::removeItemClip(floor.at("mc_missionpopup.mc_clothdp"));
  // Clearing the mark makes a second call harmless, which matters because both the next set-up and
  // the OK call this.
  game.isMissionClothNum = 0;
}

}  // namespace day
