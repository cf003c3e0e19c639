// Dragging a piece from the browser onto an order, and putting a held piece back on its rack.
#include <array>

#include "data/cloth.h"
#include "delivery/delivery_calls.h"
#include "delivery/delivery_screen.h"
#include "delivery/delivery_stock.h"
#include "game/delivery_board.h"
#include "game/mainclip.h"
#include "server/rack_save.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "widgets/item_picture.h"

namespace delivery {

using stage::Clip;

namespace {

constexpr double parkedAt = -1000;  // the drag picture waits out of view
constexpr double cardShadow = 3;    // an order view's bounds reach this far past its card on each side

void park(Clip& picture) {
  picture.stopDrag();
  picture.setPos(parkedAt, parkedAt);
}

}  // namespace

void DeliveryScreen::wireDrag() {
  // The release ends the drag wherever the finger is: over the picture, or anywhere else (the press was on a
  // slot, which hears the release outside).
  clip_->child("mc_clothdragclip").onRelease([this](stage::PointerEvent&) { mcClothDrop(); });
  Clip& shelf = clip_->child("mc_menuclip");
  for (int k = 1; k <= browserSlotMaxNum; ++k) {
    Clip& area = shelf.child("btn_blank" + std::to_string(k));
    area.onReleaseOutside([this](stage::PointerEvent&) { mcClothDrop(); });
    area.onClick([this](stage::PointerEvent&) { mcClothDrop(); });
  }
}

void DeliveryScreen::clothDragClipMoveStart(int typ, int no, std::int64_t price,
                                            const std::string& division) {
  clothDragClipTypNum = returnClothDragClipTypNum = typ;
  clothDragClipSubNum = returnClothDragClipSubNum = no;
  clothDragClipPriceNum = returnClothDragClipPriceNum = price;
  clothDragClipDivision = returnClothDragClipClothTyp = division;
  handedOver = false;
  Clip& picture = clip_->child("mc_clothdragclip");
  widgets::showItemFrame(picture, typ, no);
  // Its origin on the finger, and the stage's drag with no grab offset keeps it there.
  const stage::Point finger{pressX, pressY};
  const stage::Point local = picture.parent()->stageMatrix().inverted().apply(finger);
  picture.setPos(local.x, local.y);
  picture.startDrag(finger);
  isClothDragMove = 1;
  clothMoveHook = std::make_shared<stage::FrameHook>(clip_->stage(), [this] { mcClothMove(); });
}

// The stage moves the picture with the finger; each frame this only makes sure that a piece whose screen was
// taken away without a word goes back to its rack.
void DeliveryScreen::mcClothMove() {
  if (isClothDragMove == 1 && !clip_->stage().attached(*clip_)) clothDragReturnProc();
}

void DeliveryScreen::mcClothDrop() {
  if (isClothDragMove != 1) return;
  isClothDragMove = 0;
  clip_->child("mc_clothdragclip").stopDrag();
  clothMoveHook.reset();
  const int order = clothDragClipHitCheck();
  if (order == 0)
    clothDragReturnProc();
  else
    clothDragClipHitCheckProc(order);
}

// The card under the finger (the picture's origin) decides; a drop between cards goes to the first card the
// picture overlaps. The picture is wider than the gap between two cards, so overlap alone would hand a drop
// near a card's left edge to the card before it.
int DeliveryScreen::clothDragClipHitCheck() {
  Clip& picture = clip_->child("mc_clothdragclip");
  const stage::Point finger = picture.stageMatrix().apply({0, 0});
  for (int n = 1; n <= game::deliveryOrderMaxNum; ++n) {
    const stage::Rect b = orderView(n).stageBounds();
    const stage::Rect card{b.x + cardShadow, b.y, b.w - 2 * cardShadow, b.h};
    if (card.contains(finger)) return n;
  }
  for (int n = 1; n <= game::deliveryOrderMaxNum; ++n)
    if (picture.hitTestObject(orderView(n))) return n;
  return 0;
}

void DeliveryScreen::clothDragClipHitCheckProc(int order) {
  game::DeliveryBoard& b = board();
  const game::DeliveryOrder& o = b.orders[static_cast<std::size_t>(order - 1)];
  // One hand-over at a time: a unit still awaiting its reply keeps the board's pending order and price.
  const bool takes = b.deliveringNo == 0 && o.num > 0 && !o.full() && clothDragClipTypNum == o.typ &&
                     clothDragClipSubNum == o.no;
  if (!takes) {
    clothDragReturnProc();
    return;
  }
  park(clip_->child("mc_clothdragclip"));
  clip_->at("mc_deliveryview" + std::to_string(order) + ".mc_effect").gotoAndPlay(2);
  clip_->child("mc_textdataload").setVisible(true);
  b.deliveringNo = order;
  b.broochNum = 0;
  handedOver = true;
  participationSave(game, twin.kind, o.sid);
  clickNum = 1;
}

void DeliveryScreen::clothDragReturnProc() {
  Clip& picture = clip_->child("mc_clothdragclip");
  park(picture);
  isClothDragMove = 0;
  clothMoveHook.reset();
  // A piece handed over to an order stays with its hand-over until the reply, which delivers it or (having
  // cleared the pending order) sends it back here.
  const bool awaitingReply = handedOver && board().deliveringNo != 0;
  const bool held =
      clothDragClipTypNum != 0 && returnClothDragClipTypNum != 0 && returnClothDragClipSubNum != 0;
  if (held && !awaitingReply) {
    const BrowserRack origin{returnWarehouseNum, returnTabNum};
    const std::string code = data::clothCode(returnClothDragClipTypNum, returnClothDragClipSubNum);
    const std::string price = std::to_string(returnClothDragClipPriceNum);
    // Its own rack when it has room, else another of its kind in its warehouse, then in the other one; a
    // piece is never dropped, so with every such rack full it goes back to its own all the same.
    BrowserRack target = origin;
    auto room = [this](BrowserRack r) {
      return rackOwned(game, r) && static_cast<int>(liveLists(game, r).codes.size()) < rackCapacity(game, r);
    };
    if (!room(origin)) {
      const int first = origin.sundry() ? 9 : 1, last = origin.sundry() ? 12 : 8;
      bool found = false;
      for (int w : {origin.warehouse, 3 - origin.warehouse})
        for (int t = first; t <= last && !found; ++t)
          if (room({w, t})) target = {w, t}, found = true;
    }
    auto push = [&](RackLists lists) {
      lists.codes.push_back(code);
      lists.prices.resize(lists.codes.size() - 1, "0");
      lists.prices.push_back(price);
    };
    changeLiveRack(game, target, push);
    // The day's close saved its racks while the piece was out: the stored racks take it back whatever the
    // pick took from them, and the server hears of it, or the next start would find it gone.
    const bool closedSince = returnPickedInDay && (game.isSalesClosingNum == 1 || !dayRuns(game));
    if (closedSince) {
      if (dayRuns(game)) push(storedLists(game, target));
      server::warehouseRackInfoSave(game);
    } else if (dayRuns(game) && returnStoredTaken) {
      // During a day the stored rack gets back only what the pick took from it.
      push(storedLists(game, origin));
    }
    clothDragClipTypNum = clothDragClipSubNum = 0;
    clothDragClipPriceNum = 0;
    returnClothDragClipTypNum = returnClothDragClipSubNum = 0;
    returnClothDragClipPriceNum = 0;
    returnStoredTaken = returnPickedInDay = handedOver = false;
  }
  menuSet(menuNum);
  clickNum = 1;
}

}  // namespace delivery
