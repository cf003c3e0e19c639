// The quest's lifecycle: draw, offer, answer, progress, done, reward, giving up, rebuild.
#include <string>
#include <vector>

#include "data/quests.h"
#include "game/fields.h"
#include "game/mainclip.h"
#include "game/screen.h"
#include "guidance/quest.h"
#include "platform/device.h"
#include "rules/daily.h"
#include "rules/wallet.h"
#include "server/facility_save.h"
#include "server/quest_save.h"
#include "stage/clip.h"
#include "stage/stage.h"

namespace guidance {

namespace {

using game::mainclip;

// An index past the end reads as 0, so a list that is still empty or short counts as unmarked or
// unstaffed instead of being read out of bounds.
int entry(const std::vector<int>& list, std::size_t index) {
  return index < list.size() ? list[index] : 0;
}

// The theme quest's band is still open: its done mark (kind 7 marks 1..3, kind 8 marks 4..6) is unset.
bool themeOpen(const mainclip& game, int kind) {
  // The mark's index comes from the level band: for kind 8 in band 2 it is 3 + 2 - 1 = 4.
  // questDoneProc sets the mark by the quest's goal, so the two meet on the same entry as long as
  // goal and band agree.
  if (game.qmGameLevelNum < 2) return false;
  const std::size_t band = static_cast<std::size_t>(questBand(game.qmGameLevelNum));
  return entry(game.questDoneArray, (kind == 7 ? 0 : 3) + band - 1) == 0;
}

// Passion and luck quests come with the staff who bring them in: the cashier, the store manager or the
// one at the atelier's fifth seat.
bool staffBrings(const mainclip& game, int cashier, int manager, int atelier) {
  return entry(game.storeStaffEmployArray, 3) == cashier || entry(game.storeStaffEmployArray, 4) == manager ||
         entry(game.atelierStaffEmployArray, 4) == atelier;
}

// Kinds without a case of their own need no more than a row in the quest table.
bool questOffered(const mainclip& game, int kind) {
  switch (kind) {
    case 4:
      return staffBrings(game, 3, 1, 1);
    case 5:
      return staffBrings(game, 4, 2, 2);
    case 6:
      return game.warehouseHoldNum > 0;
    case 7:
    case 8:
      return themeOpen(game, kind);
    case 13:
    case 14:
      return game.qmGameLevelNum >= 2;
    case 18:
      return game.storeClothMannequinTyp > 0;
    case 19:
      return game.storeSundryMannequinTyp > 0;
    default:
      return data::questKind(kind) != nullptr;
  }
}

// Null when the map menu does not exist or has no such child, so callers test the result before
// using it.
stage::Clip* questIcon(mainclip& game) {
  return game.menuMC[1] ? game.menuMC[1]->clip().find("mc_questicon") : nullptr;
}

// The map's icon, when the map is the menu on top: the book still and the icon away.
void questIconHide(mainclip& game) {
  if (game.gameMenuNum != 1) return;
  if (stage::Clip* icon = questIcon(game)) {
    icon->child("mc_book").gotoAndStop(1);
    icon->child("mc_questdoneclip").setVisible(false);
    icon->setVisible(false);
  }
}

// Mission, pages, page count and currency from kind, goal and the language.
void questTextsFill(mainclip& game) {
  // Kind and goal must be set before this runs, since the title and page keys are built from them.
  // A kind without a row gets 0 pages, and the loop then blanks all three scripts.
  const int kind = game.questTypNum;
  const int goal = game.questChallengeNum;
  const stage::Words& words = game.stage.words();
  game.questChallengeName = questMissionProc(words, kind, goal, game.gameLanguage);
  const data::QuestKind* row = data::questKind(kind);
  game.questScreenNum = row ? data::questScreenNum : 0;
  game.questRewardTypNum = row ? row->rewardTyp : 0;
  for (int page = 1; page <= 3; ++page)
    game.questScript[static_cast<std::size_t>(page)] =
        page <= game.questScreenNum ? words.get(data::questPageKey(kind, goal, page), game.gameLanguage) : "";
}

// Type 0 is the state "no quest" that the other functions test for. The serial number goes too, so
// whatever needs it must run before this.
void questRecordClear(mainclip& game) {
  game.isQuestDoneNum = game.questSnNum = game.questTypNum = game.questChallengeNum = 0;
  game.questRewardNum = game.questProgressNum = 0;
  game.questChallengeName.clear();
  game.questScreenNum = game.questRewardTypNum = 0;
}

}  // namespace

void questCheckProc(mainclip& game, int kind) {
  // For a draw below 1 this gives 1 up to the maximum: with 19 kinds, 0.5 becomes 9 + 1 = 10.
  if (kind == 0) kind = static_cast<int>(game.device.random01() * data::questInfoMaxNum) + 1;
  const data::QuestKind* row = data::questKind(kind);
  if (!row || !questOffered(game, kind)) return;
  // Passes about once in `odds` calls: with odds of 4, draws below 0.25 pass. A kind named by the
  // caller goes through this roll as well.
  if (static_cast<int>(game.device.random01() * row->odds) + 1 != 1) return;
  // During a story or the daily bonus the drawn quest is dropped, not kept for later.
  if (game.isStoryModeNum == 0 && game.isDailybonusNum == 0) questAppearProc(game, kind);
}

// Overwrites the quest record in memory with the offer; the server hears of it when the player
// accepts.
void questAppearProc(mainclip& game, int kind) {
  if (!data::questKind(kind)) return;
  game.questTypNum = kind;
  game.questChallengeNum = questChallengeNumProc(game, kind);
  game.questRewardNum = questRewardNumProc(game, kind);
  game.questProgressNum = 0;
  game.isQuestDoneNum = 0;
  questTextsFill(game);
  if (game.questMCOpen) game.questMCOpen(game, "quest");
}

void questAcceptProc(mainclip& game, int answer) {
  game.questScreenCheckCount = 1;
  if (answer == 1) {
    server::zgQuillaModeQuestRegistrationSave(game, game.questTypNum, game.questChallengeNum,
                                              game.questRewardNum, game.questProgressNum);
    if (game.gameMenuNum == 1) {
      if (stage::Clip* icon = questIcon(game)) {
        icon->setVisible(true);
        icon->child("mc_book").gotoAndPlay(2);
        icon->child("mc_questdoneclip").setVisible(false);
      }
    }
    return;
  }
  // A declined offer was never registered, so clearing the record in memory is enough. With the
  // type back at 0, progress calls are ignored.
  game.questTypNum = game.questChallengeNum = game.questRewardNum = game.questProgressNum = 0;
  game.questChallengeName.clear();
  game.questScreenNum = game.questRewardTypNum = 0;
}

void questProgressNumPlus(mainclip& game, int kind, std::int64_t amount) {
  // Without the test for 0, a call with kind 0 would match an empty record, whose type is also 0.
  if (kind == 0 || kind != game.questTypNum) return;
  // Features may report at any time; amounts for another kind were turned away above. The
  // decoration check passes the goal itself as the amount, so a Tropical quest goes from 0 to 2
  // against a goal of 2 and is done in one step.
  game.questProgressNum += static_cast<int>(amount);
  server::zgQuillaModeQuestProgressNumSave(game, kind, game.questChallengeNum, game.questProgressNum);
  questDoneCheckProc(game);
}

void questDoneCheckProc(mainclip& game) {
  // The type test keeps an empty record from counting as done, since its progress 0 would reach
  // its goal 0. The flag is set here but not lowered; a new offer or clearing the record resets
  // it.
  if (game.questTypNum > 0 && game.questProgressNum >= game.questChallengeNum) game.isQuestDoneNum = 1;
  // The flag is already set by now, so a quest can finish while the map is absent; the icon's mark
  // is refreshed when this runs again with the map there.
  stage::Clip* icon = questIcon(game);
  if (!icon) return;
  const bool mark = game.isQuestDoneNum == 1 && game.gameMenuNum == 1 && icon->visible();
  icon->child("mc_questdoneclip").setVisible(mark);
}

// Pays without looking at isQuestDoneNum, so the caller decides that the quest is finished. An
// empty record returns at once, which keeps a second call from paying again.
void questDoneProc(mainclip& game) {
  const int kind = game.questTypNum;
  if (kind == 0) return;
  const std::int64_t amount = game.questRewardNum;
  // Quest rewards are paid in brooches, passion, luck or gold.
  if (game.questRewardTypNum >= 1 && game.questRewardTypNum <= 4)
    rules::currencyPlusProc(game, static_cast<data::RewardKind>(game.questRewardTypNum), amount, "퀘스트");
  questIconHide(game);
  const int goal = game.questChallengeNum;
  if ((kind == 7 || kind == 8) && goal >= 1 && goal <= 3) {
    // Themes 1 to 3 map to 0 to 2 for kind 7 and to 3 to 5 for kind 8: kind 8 with goal 2 gives 2
    // - 1 + 3 = 4.
    const std::size_t index = static_cast<std::size_t>(goal - 1 + (kind == 8 ? 3 : 0));
    // Growing the list keeps earlier marks and fills the new entries with 0, so the write below
    // stays in range.
    if (game.questDoneArray.size() < data::questDoneFlagCount)
      game.questDoneArray.resize(data::questDoneFlagCount);
    game.questDoneArray[index] = 1;
    if (game.link)
      server::zgQuillaModeShopInfoSave(game, {{"questDoneArray", game::joinList(game.questDoneArray)}});
  }
  // Has to come before the record is cleared, which sets the serial number to 0.
  server::zgQuillaModeQuestDoneSave(game, game.questSnNum);
  questRecordClear(game);
  rules::dailyCountPlusProc(game, 3);
}

// Closes the quest on the server with the same call as a finished one, but pays nothing, sets no
// theme mark and adds no daily count. A theme quest that is given up can therefore be drawn again.
void questCancelProc(mainclip& game) {
  if (game.questTypNum == 0) return;
  questIconHide(game);
  server::zgQuillaModeQuestDoneSave(game, game.questSnNum);
  questRecordClear(game);
}

// Goal and reward are worked out afresh from the kind and the game's present state, while progress
// is kept. The done check comes last because it compares that progress with the new goal.
void questDataInfoSet(mainclip& game) {
  if (game.questTypNum <= 0) return;
  game.questChallengeNum = questChallengeNumProc(game, game.questTypNum);
  game.questRewardNum = questRewardNumProc(game, game.questTypNum);
  questTextsFill(game);
  questDoneCheckProc(game);
}

}  // namespace guidance
