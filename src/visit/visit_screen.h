// The visit (menu 11): another player's boutique, chosen by the server or the advertiser of the map's
// banner, shown furnished and staffed but without goods, with a visitor walking in and up to three pick-ups
// that give the player a small reward. One class in files by subject. Over the map only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/screen.h"

namespace game {
struct mainclip;
}
namespace stage {
class Clip;
class FrameHook;
}  // namespace stage

namespace widgets {
class CustomerBubbleLayer;
}

namespace visit {

inline constexpr int visitMenuNum = 11;
inline constexpr int receiveClipMaxNum = 4;    // mc_receiveclip1..4 (4 is never shown)
inline constexpr int customerSlotMaxNum = 15;  // mc_customerinterval1..15

class VisitScreen : public game::Screen {
 public:
  explicit VisitScreen(game::mainclip& game);
  ~VisitScreen() override;

  game::mainclip& game;

  // ----- Entering, resetting, leaving, buttons, language (visit_screen.cpp) -----
  void open(game::mainclip& game) override;   // the router's opening: texts, top bar, a random boutique
  void leave(game::mainclip& game) override;  // gotoStoreOutSet
  bool backOverMap(game::mainclip& game) override;
  // kind 1 a random boutique (uid ""), 2 the advertiser `uid`.
  void gotoStoreDataLoad(int kind, const std::string& uid);
  void gotoStoreInitSet();  // the visit loads' "ok": tutorial 14, the set-up
  void gotoStoreReSet();    // before the next boutique
  void gotoStoreOutSet();   // leaving for the map
  void gameLanguageGotoStoreSet();
  void mcMenuProc(int n);  // 1 the map, 3 the next visit
  // A visit load that failed (refused, unreadable, or a record that cannot be shown): the overlay goes, a
  // note says so, and the buttons act again.
  void gotoStoreLoadFailed();
  bool loading() const;  // the loading overlay shows
  void loadingHide();    // a visit load's reply has been dealt with
  stage::Clip& store();  // mc_storeclip
  // The guide line's card shows while the line says something, whoever wrote it.
  std::unique_ptr<stage::FrameHook> guideCardHook;
  // The visitor's bubbles follow it over the furniture.
  std::unique_ptr<widgets::CustomerBubbleLayer> customerBubbles;

  // ----- Layout by store size, owner's facts, furnishing and staff (visit_layout.cpp) -----
  void varInit();
  // The room laid out and placed for a store size (another size leaves it as it stands).
  void roomPlaceSet(int size);
  void gotoStoreUserInfoSet();
  void gotoStoreDecoSet();
  void gotoStoreStaffSet();
  void storeTearDown();                // the tear-down shared by the reset and the leaving
  void receiveClipsHide();             // the four pick-up bubbles
  void rackCursorsHide();              // the racks' selection cursors, never shown here
  std::array<int, 6> storeStaffNum{};  // [1..5]
  // The player's own atelier racks as saved texts ("EMPTY" for an empty rack), for a pick-up's rack save.
  std::string tempAtelierClothRackString1, tempAtelierClothRackPriceString1;
  std::string tempAtelierClothRackString2, tempAtelierClothRackPriceString2;
  std::string tempAtelierSundryRackString1, tempAtelierSundryRackPriceString1;

  // ----- Pick-ups and their rewards, the staff's motions (visit_pickups.cpp) -----
  void gotoStoreReceiveItemSet();         // the set-up's bubbles, under the day's limit
  void gotoStoreReceiveItemView(int n);   // rolls bubble n and shows it
  void gotoStoreReceiveClothView(int n);  // the cloth bubble n shows
  void mcReceiveclip(int n);              // a press on bubble n
  void mcReceiveclipProc(int n);          // takes bubble n: grants, then reports it
  void gotoStoreReceiveClothProc(int n);  // the picked cloth onto the player's own racks
  void warehouseRackInfoSave();           // the player's stored warehouse racks
  void mcReceiveclipProcOk(int n);        // the server took the pick-up of bubble n
  // The server refused a pick-up ("TodayMaxOverFlow", "TodayExist", another message, "" unreadable).
  void mcReceiveclipRefused(const std::string& message);
  void mcStaffActionProc(int post, int kind, int pose);
  stage::Clip& receiveClip(int n);  // mc_receiveclip<n>
  struct Receive {
    int typ = 0;  // 1 cloth, 2 gold, 3 passion, 4 luck
    std::int64_t num = 0;
    int clothTyp = 0, clothNo = 0;
    std::string division;  // "c" or "g"
    std::int64_t price = 0;
  };
  std::array<Receive, receiveClipMaxNum + 1> receive{};  // [1..4]
  int receiveNum = 0;
  int receiveCountNum = 0;

  // ----- The visiting customer (visit_customers.cpp) -----
  void customerArrayInitSet();
  void costomerAppearSet();
  void customersOutSet();  // the tear-down's part: the bubbles hidden, every slot freed
  void costomerMoveStart(int n);
  void costomerMoveProc(int n);  // a street step
  void customerEntryCheck(int n);
  void customerEntryStart(int n);
  void costomerStoreMoveProc(int n);  // a step inside, with its action points
  void customerStopMotionMode(int code, int n);
  void customerStopMotionProc(int code, int n);
  void customerStopMode(int n);
  void customerStartMode(int n);
  void customerStartMotionProc(int n);
  void customerStancChange(int k, int n);   // 1 front, 2 back, 3 mirror off, 4 mirror on
  void customerUpDownChange(int d, int n);  // 1 to the lower holder, 2 back up
  void costomerHitCheck(int n);
  void costomerHitCheckProc(int n, int m);
  void dressRoomUseProc(int n);               // the visitor only pauses there
  stage::Clip& customerMove(int n, bool up);  // mc_customer_up<N> / _down<N>'s moving part
  struct Slot {
    int kind = 0, mode = 0, prevMode = 0, count = 0, checkNum = 0;
  };
  std::array<Slot, customerSlotMaxNum + 1> slot{};  // [1..15]
  std::vector<int> customerArray, customerDuplicateArray;

 private:
  void pickupsArm();    // the bubbles' presses, their clips' scripts and the play scripts' fields, once
  void customersArm();  // the slot clocks' scripts, once
  bool pickupsArmed_ = false, customersArmed_ = false;
};

}  // namespace visit
