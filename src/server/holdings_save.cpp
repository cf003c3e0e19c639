/*
 * Sends the cloth lists and the material box to the server and, on each "ok", runs the step that
 * the game state says was held up. Both senders pass a call kind built once to sendBlockSave; the
 * kind's reply handler settles purchase or upgrade bookkeeping first, then stops at okReply unless
 * the result is "ok". The follow-ups read the state as it is when the answer arrives, not when the
 * save was sent. The key and list lookups at the end share one numbering of cloth types, 1 to 7.
 */
#include "server/holdings_save.h"

#include <array>
#include <stdexcept>

#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "server/counted.h"

namespace server {

namespace {

using game::mainclip;

void callIfSet(const std::function<void(mainclip&)>& step, mainclip& game) {
  if (step) step(game);
}

// The prize that waited for the cloth save.
void clothPrize(mainclip& game) {
  switch (game.dataIsClothHoldTypNum) {
    case 3:  // a researched costume, shown once the research dialog waits for it
      if (game::messageMCShows(game, "researchclothgetting"))
        game::messageMCOpen(game, "researchclothgetend");
      break;
    case 4:
      callIfSet(game.clothDrawDataEndProc, game);
      break;
    case 5:
      callIfSet(game.collectionClothDpViewProc, game);
      break;
    case 6:
      callIfSet(game.itemReceivePopUp, game);
      break;
    case 7:
      callIfSet(game.specialClothReceivePopUp, game);
      break;
    default:
      break;
  }
}

// The cloth save's prize waits on a dialog or an animation that an unusable reply would leave for ever (the
// day close's own saves are the link's to watch).
bool clothPrizeWaits(const mainclip& game) {
  const int prize = game.dataIsClothHoldTypNum;
  return prize == 3 || prize == 4 || prize == 6 || prize == 7;
}

// Static because a queued Request keeps a pointer to its CallKind, so the kind must outlive every
// request in the lanes.
const CallKind& clothKind() {
  static const CallKind k = [] {
    CallKind c = blockSaveKind("func_No3", [](Link& link, const Json& reply, const Request& sent) {
      mainclip& game = link.game();
      purchaseGrantAnswered(game, reply, sent);
      if (!okReply(link, reply, sent)) return;
      // During the day close an answer only counts for it.
      if (game.isGameResulting == 1) {
        countForDayClose(game, sent);
      } else {
        clothPrize(game);
        countForAreaMove(game, AreaMoveSave::Cloth);
      }
      // Cleared only after an "ok": okReply has already returned on anything else, so a failed
      // save leaves the selector set for a later one.
      game.dataIsClothHoldTypNum = 0;
    });
    c.waitedOn = clothPrizeWaits;
    // Reached only when nothing waits: unusableReply returns from its waiting branch before it
    // would call areaMoveSaveFailed.
    c.areaMoveCounts = AreaMoveSave::Cloth;
    return c;
  }();
  return k;
}

// The checks are independent, so one "ok" can run several of them; a hook that is not set is
// skipped.
void materialFollowUps(mainclip& game) {
  if (game::messageMCShows(game, "gameready")) {
    callIfSet(game.materialNumSet5, game);
    callIfSet(game.materialBoxUpgradePriceSet5, game);
    callIfSet(game.materialEffect5Play, game);
  }
  if (game.mapStoreMenuNum == 22) callIfSet(game.materialBoxNumSet, game);
  // A box expansion bought in the shop.
  if (game.gameMenuNum == 5 && (game.mapStoreMenuNum == 1 || game::dayScene(game)) &&
      game::messageMCShows(game, "shopitembuying"))
    game.messageMC->moveTo("shopitembuyend");
  // The story's half-price materials.
  if (game.isStoryModeNum == 1 && game.storyEventRewardTyp == 18 && game.storyMCMove)
    game.storyMCMove(game, "storyend");
}

// When this holds, unusableReply offers the failure to waitDialogFailProc and otherwise raises the
// connection error, so the dialog or story is not left hanging.
bool materialWaits(const mainclip& game) {
  return (game.gameMenuNum == 5 && game::messageMCShows(game, "shopitembuying")) ||
         (game.isStoryModeNum == 1 && game.storyEventRewardTyp == 18);
}

const CallKind& materialKind() {
  static const CallKind k = [] {
    CallKind c = blockSaveKind("func_No4", [](Link& link, const Json& reply, const Request& sent) {
      mainclip& game = link.game();
      upgradeSaveAnswered(game, reply, sent);
      if (!okReply(link, reply, sent)) return;
      if (!dayCloseSaving(game, sent)) materialFollowUps(game);
    });
    c.waitedOn = materialWaits;
    return c;
  }();
  return k;
}

constexpr std::array<std::string_view, 7> clothKeys{
    "clothHoldInfoArray1", "clothHoldInfoArray2", "clothHoldInfoArray3", "clothHoldInfoArray4",
    "clothHoldInfoArray5", "clothHoldInfoArray6", "clothHoldInfoArray7"};

}  // namespace

std::string_view clothHoldKey(int type) {
  if (type < 1 || type > 7) throw std::out_of_range("no cloth type " + std::to_string(type));
  return clothKeys[static_cast<std::size_t>(type - 1)];
}

// The clothHoldKey call is there for its range check: type 3 reads lists[2], while 0 or 8 throws
// before the array is indexed.
const std::vector<int>& clothHoldList(const mainclip& game, int type) {
  const std::vector<int>* lists[] = {&game.clothHoldInfoArray1, &game.clothHoldInfoArray2,
                                     &game.clothHoldInfoArray3, &game.clothHoldInfoArray4,
                                     &game.clothHoldInfoArray5, &game.clothHoldInfoArray6,
                                     &game.clothHoldInfoArray7};
  (void)clothHoldKey(type);
  return *lists[type - 1];
}

std::vector<int>& clothHoldList(mainclip& game, int type) {
  // The cast is sound because the game came in non-const; both overloads thus share one table and
  // one check.
  return const_cast<std::vector<int>&>(clothHoldList(static_cast<const mainclip&>(game), type));
}

void zgQuillaModeClothHoldInfoSave(mainclip& game, const SaveValues& values) {
  // The flag is read at the call, so a sender must set shopPurchaseGrantSending to 1 beforehand
  // for the save to carry the grant tag.
  sendBlockSave(*game.link, clothKind(), values, game.shopPurchaseGrantSending == 1 ? purchaseGrantTag : 0);
}

void zgQuillaModeMaterialInfoSave(mainclip& game, const SaveValues& values, int tag) {
  sendBlockSave(*game.link, materialKind(), values, tag);
}

}  // namespace server
