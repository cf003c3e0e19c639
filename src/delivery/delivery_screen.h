// The two delivery screens: the overseas board (menu 7), one board of five orders that every player fills
// together, and the express board (menu 17), the player's own. One class; a `Twin` says what differs. Each
// screen shows its board's orders with their participants and the all-clear reward, a browser of the
// warehouse racks whose pieces are dragged onto the orders, the plane (or truck) that leaves when the board
// is full and comes back with new orders after the cool-down, and the cool-down's panel. It lies over the map
// or over a running day.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/screen.h"

namespace game {
struct mainclip;
struct DeliveryBoard;
}  // namespace game
namespace stage {
class Clip;
class FrameHook;
}  // namespace stage

namespace delivery {

enum class Kind { Overseas, Express };

// What differs between the two screens.
struct Twin {
  Kind kind;
  int menu;            // 7 or 17
  int firstTutorial;   // 9 or 34, shown at the first board view
  const char* symbol;  // the screen's art
};
const Twin& twinOf(Kind kind);
game::DeliveryBoard& boardOf(game::mainclip& game, Kind kind);

class DeliveryScreen : public game::Screen {
 public:
  DeliveryScreen(game::mainclip& game, Kind kind);
  ~DeliveryScreen() override;

  game::mainclip& game;
  const Twin& twin;
  bool overseas() const { return twin.kind == Kind::Overseas; }
  game::DeliveryBoard& board();

  // ----- Board view, map button, time-end pop-up, landing hand-over (delivery_view.cpp) -----
  // foreignDeliveryViewSet / expressDeliveryViewSet; a full board leaves at once unless `leaves` is false
  // (one shown again as it left, whose done save failed).
  void viewSet(bool leaves = true);
  void btnMap();
  void btnTimeend();     // overseas only
  void checkProc();      // foreignDeliveryCheckProc: the landed plane asks for new orders
  bool planeRests();     // the plane (truck) stands on frame 1, 45 or 67
  stage::Clip& plane();  // mc_plane
  // The warehouse switch in its place (when a second warehouse is owned) or moved out of view.
  void warehouseSwitchInView(bool inView);
  stage::Clip& orderView(int order);  // mc_deliveryview1..5

  // ----- Opening, refreshing, leaving and language (delivery_open.cpp) -----
  void open(game::mainclip& game) override;   // the router's opening steps
  void leave(game::mainclip& game) override;  // foreignDeliveryOutSet / expressDeliveryOutSet
  bool backOverMap(game::mainclip& game) override;
  bool backOverDay(game::mainclip& game) override;
  void clipInit();
  void initSet();  // foreignDeliveryInitSet: clipInit, then varInit
  void varInit();
  void gameLanguageSet();      // gameLanguageForeignDeliverySet
  int clickNum = 0;            // foreignDeliveryClickNum: 0 not ready, 1 ready, 2 busy
  int gostraightCheckNum = 0;  // the skip mark
  // The cool-down's faces (delivery_clock.cpp): the plane (truck) coming back, the panel's time left, and
  // the overseas notice that the time is up, which stays in view until its button puts it away.
  void planeLanding();
  void timeTextSet();
  void timeendPopupShow();

  // ----- Warehouse browser and dragging (delivery_browser.cpp, delivery_drag.cpp) -----
  int warehouseModeNum = 1;  // the warehouse shown, 1 or 2
  int menuNum = 1;           // foreignDeliveryMenuNum: the rack tab shown, 1..12
  void mcMenuProc(int tab);
  void menuSet(int tab);          // foreignDeliveryMenuSet
  void rackViewProc(int tab);     // foreignDeliveryRackViewProc: warehouse 1's rack
  void addRackViewProc(int tab);  // foreignDeliveryAddRackViewProc: warehouse 2's rack
  void mcWarehouseMenuclip();
  void mcMenuclipBtnblankProc(int slot);
  int isClothDragMove = 0;  // 1 while a piece is held
  int clothDragClipTypNum = 0, clothDragClipSubNum = 0;
  std::int64_t clothDragClipPriceNum = 0;
  std::string clothDragClipDivision;
  void clothDragClipMoveStart(int typ, int no, std::int64_t price, const std::string& division);
  void mcClothMove();
  void mcClothDrop();
  int clothDragClipHitCheck();  // the order under the picture, 0 none
  void clothDragClipHitCheckProc(int order);
  // The held piece back on its own rack (else one of its kind with room), the picture parked, the tab drawn
  // again and the screen ready. Safe to call at any time (leaving, a set-up): with nothing held it only
  // redraws, and a piece handed over to an order is left to that hand-over's reply, which clears the board's
  // deliveringNo before it calls this on a refusal.
  void clothDragReturnProc();
  // The return copy: what clothDragReturnProc puts back (type 0 and number 0: nothing), with the rack it came
  // from and, for a pick during a day, whether the stored rack gave up its entry too (only that is restored).
  int returnClothDragClipTypNum = 0, returnClothDragClipSubNum = 0;
  std::int64_t returnClothDragClipPriceNum = 0;
  std::string returnClothDragClipClothTyp;
  int returnWarehouseNum = 0, returnTabNum = 0;
  bool returnStoredTaken = false;
  // Taken from a day's working rack: the day's close may have saved the racks without it before it is back.
  bool returnPickedInDay = false;
  bool pieceHeld() const;         // a piece is off its rack: dragged, or handed over and awaiting its reply
  bool loadingShows();            // the wait sign mc_textdataload is up
  double pressX = 0, pressY = 0;  // where the finger took the piece (stage space)
  bool handedOver = false;        // the dropped piece went to an order; its reply delivers or returns it
  std::shared_ptr<stage::FrameHook> clothMoveHook;  // mcClothMove, while a piece is dragged

  // ----- Delivered units, the all-clear, fills and the skip (delivery_clear.cpp, delivery_fill.cpp) -----
  void oneClearProc(int kind, const std::string& sid, int slot);  // kind 1 dragged, 2 bought
  void allClearProc();
  void receiveMagazineItemProc();  // express only
  void planeEffectEnd();           // the plane's frame 44: gone
  void planeLandingEnd();          // the plane's frame 67: landed
  void mcDeliveryviewClothfillProc(int slot);
  void mcTimerclipbtnGostraight();
  void warehouseRackInfoSave();           // the stored warehouse racks, after a unit left one
  void allClearEffect();                  // the all-clear's reward flies up over the departing plane
  std::int64_t gostraightPrice() const;   // brooches to skip the cool-down (the skip button shows it)
  // The board load found no open board while a skip waited: the skip is charged, once (the mark goes at the
  // charge), and the cool-down ends (the board-load reply calls it).
  void gostraightCharge();

 private:
  void wireView();     // delivery_view.cpp
  void wireOpen();     // delivery_open.cpp
  void wireBrowser();  // delivery_browser.cpp
  void wireDrag();     // delivery_drag.cpp
  void wireClear();    // delivery_clear.cpp
  void wireFill();     // delivery_fill.cpp
  // Board view (delivery_view.cpp): one order's view and its participants.
  void orderViewSet(int order);
  double warehouseSwitchX_ = 0, warehouseSwitchY_ = 0;  // where the switch stands in view
};

// The screen of a board, once it is built.
DeliveryScreen* deliveryScreen(game::mainclip& game, Kind kind);

}  // namespace delivery
