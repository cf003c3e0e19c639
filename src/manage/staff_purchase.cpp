/*
 * Carries out hires and line-up saves. A hire takes the person from the staffEmploy record, pays,
 * marks them as held, seats them and sends the changed lists, all before the server has answered;
 * a stored undo can put the lists, price and count back. The end step clears the record, so it has
 * to come after the hire. Saving a line-up instead copies the screen's working posts or seats into
 * the main object and sends those.
 */
#include "manage/staff_purchase.h"

#include <string>
#include <string_view>
#include <utility>

#include "game/fields.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "manage/deco_purchase.h"
#include "manage/staff_screen.h"
#include "rules/achievements.h"
#include "rules/wallet.h"
#include "server/deco_staff_save.h"

namespace manage {

using game::mainclip;

namespace {

// Indexed by kind, which counts from 1. The hire reaches these tables only after staffHoldArray
// has accepted place and kind, so slot 0 is not used.
constexpr std::string_view storeHoldKeys[] = {"",
                                              "storeStaffHoldArray1",
                                              "storeStaffHoldArray2",
                                              "storeStaffHoldArray3",
                                              "storeStaffHoldArray4",
                                              "storeStaffHoldArray5"};
constexpr std::string_view atelierHoldKeys[] = {"",
                                                "atelierStaffHoldArray1",
                                                "atelierStaffHoldArray2",
                                                "atelierStaffHoldArray3",
                                                "atelierStaffHoldArray4",
                                                "atelierStaffHoldArray5"};

// The achievement kind that counts hires.
constexpr int staffHiredCount = 7;
constexpr int storePosts = 5;
// Three kinds on three lines make seats 0 to 8; kinds 4 and 5 take seats 9 and 10.
constexpr int atelierSeats = 11;

// Grows a short list with zeros up to the index: writing index 4 of a list of two makes it five
// long. The reference holds only until the list is resized again.
int& entry(std::vector<int>& list, std::size_t index) {
  if (list.size() <= index) list.resize(index + 1, 0);
  return list[index];
}

// Outside a day scene there is nobody to reseat, and either hook may be unset.
void reseat(mainclip& game, int place) {
  if (!game::dayScene(game)) return;
  if (place == 1 && game.storeStaffReSet) game.storeStaffReSet(game);
  if (place == 2 && game.atelierStaffReSet) game.atelierStaffReSet(game);
}

// Place 0 is refused by staffHoldArray, so a hire started on a cleared record pays nothing.
void clearStaffSelection(mainclip& game) {
  game.staffEmployTyp = 0;
  game.staffEmploySub = 0;
  game.staffEmployNum = 0;
  game.staffEmployName.clear();
  game.staffEmployExp.clear();
  game.staffEmployUnlockLevel = 0;
  game.staffEmployPriceTyp = 0;
  game.staffEmployPrice = 0;
}

}  // namespace

const std::vector<int>* staffHoldArray(const mainclip& game, int place, int kind) {
  using game::StaffState;
  // Pointers to members let one table serve any main object: place 2, kind 3 is lists[1][2],
  // atelierStaffHoldArray3.
  static constexpr std::vector<int> StaffState::*lists[2][5] = {
      {&StaffState::storeStaffHoldArray1, &StaffState::storeStaffHoldArray2,
       &StaffState::storeStaffHoldArray3, &StaffState::storeStaffHoldArray4,
       &StaffState::storeStaffHoldArray5},
      {&StaffState::atelierStaffHoldArray1, &StaffState::atelierStaffHoldArray2,
       &StaffState::atelierStaffHoldArray3, &StaffState::atelierStaffHoldArray4,
       &StaffState::atelierStaffHoldArray5}};
  if ((place != 1 && place != 2) || kind < 1 || kind > 5) return nullptr;
  return &(game.*lists[place - 1][kind - 1]);
}

// as_const picks the const overload; without it this function would call itself without end.
// Casting the const away is allowed because the caller's object is not const.
std::vector<int>* staffHoldArray(mainclip& game, int place, int kind) {
  return const_cast<std::vector<int>*>(staffHoldArray(std::as_const(game), place, kind));
}

void staffEmployProc(mainclip& game) {
  const int place = game.staffEmployTyp;
  const int kind = game.staffEmploySub;
  const int person = game.staffEmployNum;
  std::vector<int>* held = staffHoldArray(game, place, kind);
  const int seat = place == 2 ? atelierSeatIndex(kind, game.staffLineNum) : kind - 1;
  if (!held || person < 1 || seat < 0) {
    // Nobody to hire: nothing is paid, and the dialog's wait goes.
    if (game::messageMCShows(game, "staffemploying")) game::messageMCClose(game);
    return;
  }
  rules::purchaseSpendProc(game, game.staffEmployPriceTyp, game.staffEmployPrice);
  std::vector<int>& lineUp = place == 1 ? game.storeStaffEmployArray : game.atelierStaffEmployArray;
  // A hire from the dialog that the server refuses is taken back with its achievement count, and its price
  // returned.
  const bool dialog = game::messageMCShows(game, "staffemploying");
  if (dialog) {
    // Both lists are copied here, before the writes below; taken later, the copies would already
    // contain the hire. Place, kind and price are captured by value because staffEmployEnd clears
    // the record they come from.
    game.purchaseRefusedUndo = [place, kind, heldBefore = *held, lineUpBefore = lineUp,
                                priceTyp = game.staffEmployPriceTyp,
                                price = game.staffEmployPrice](mainclip& g) {
      *staffHoldArray(g, place, kind) = heldBefore;
      (place == 1 ? g.storeStaffEmployArray : g.atelierStaffEmployArray) = lineUpBefore;
      rules::purchaseRefundProc(g, priceTyp, price);
      // Takes back exactly the one hire counted at the end of this function.
      rules::researchProgressUndoProc(g, {{staffHiredCount, 1}});
    };
  }
  entry(*held, static_cast<std::size_t>(person - 1)) = 1;
  // The new person takes the post or seat; whoever had it stays hired.
  entry(lineUp, static_cast<std::size_t>(seat)) = person;
  game.atelierStaffLineAddimg = 0;  // the reply is a hire's
  const std::string_view holdKey = place == 1 ? storeHoldKeys[kind] : atelierHoldKeys[kind];
  // Both lists go out whole, not just the changed entry. Only a hire from the dialog carries the
  // purchase tag.
  server::zgQuillaModeStaffInfoSave(
      game,
      {{holdKey, game::joinList(*held)},
       {place == 1 ? "storeStaffEmployArray" : "atelierStaffEmployArray", game::joinList(lineUp)}},
      dialog ? server::purchaseSaveTag : 0);
  rules::researchProgressPlusProc(game, staffHiredCount, 1);
}

// Takes place and kind from the record first, as the steps below empty it.
void staffEmployEnd(mainclip& game) {
  const int place = game.staffEmployTyp;
  const int kind = game.staffEmploySub;
  if ((place == 1 || place == 2) && kind >= 1 && kind <= 5) {
    // The next day opens with the new person's story; one of category 2 may come now.
    game.storyStaffEmployCheckNum = place == 1 ? kind + 2 : kind + 10;
    // The store's kinds give events 27 to 31 and the atelier's 32 to 36, so the two never overlap:
    // kind 2 is 28 in the store and 33 in the atelier.
    if (game.storyEventTyp2Proc) game.storyEventTyp2Proc(game, place == 1 ? 26 + kind : 31 + kind);
  }
  // Any hire ends the offer, even one of a kind it did not name. It must end before the panel is
  // drawn again, or the half price would still show.
  if (game.storyEventDiscountTypNum8 > 0) game.storyEventDiscountTypNum8 = 0;
  reseat(game, place);
  // Clearing comes before the refresh, because staffInfoViewProc fills the record anew for the
  // person on show.
  clearStaffSelection(game);
  if (StaffScreen* staff = staffScreen(game)) {
    staff->staffInfoViewProc(staff->categoryItemNum);
    staff->staffImageViewProc(staff->categoryItemNum);
  }
}

void staffInfoSaveProc(mainclip& game, int place) {
  StaffScreen* staff = staffScreen(game);
  if (!staff || (place != 1 && place != 2)) return;  // the line-up to save is the screen's
  game.atelierStaffLineAddimg = 2;
  if (place == 1) {
    // The screen counts posts from 1 and the saved list from 0, so post 1 goes to entry 0.
    for (int post = 1; post <= storePosts; ++post)
      entry(game.storeStaffEmployArray, static_cast<std::size_t>(post - 1)) =
          staff->currentStaffNum1[static_cast<std::size_t>(post)];
    server::zgQuillaModeStaffInfoSave(
        game, {{"storeStaffEmployArray", game::joinList(game.storeStaffEmployArray)}});
    reseat(game, 1);
  } else {
    // Seats count from 0 on both sides. An empty seat is copied as 0, which is how the manager's
    // rest gets saved.
    for (int seat = 0; seat < atelierSeats; ++seat)
      entry(game.atelierStaffEmployArray, static_cast<std::size_t>(seat)) =
          staff->currentStaffNum2[static_cast<std::size_t>(seat)];
    // Over a day the save itself has the atelier take its seats again.
    server::zgQuillaModeStaffInfoSave(
        game, {{"atelierStaffEmployArray", game::joinList(game.atelierStaffEmployArray)}});
  }
}

void atelierLineAddProc(mainclip& game) {
  rules::atelierLineAddProc(game);
}

}  // namespace manage
