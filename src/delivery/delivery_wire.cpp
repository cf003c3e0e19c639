/*
 * Connects the two delivery boards and their screens to the main object: script names are bound in
 * game.fields, the screens go into menu slots 7 and 17, and two hooks reach the overseas screen.
 * The same two binding helpers run once for each kind, so the overseas and express names differ by
 * the stem and menu number passed in. The menu slots hold plain addresses and the hooks capture a
 * reference, so both screens must outlive their use by the main object.
 */
#include "delivery/delivery_wire.h"

#include "delivery/delivery_calls.h"
#include "delivery/delivery_clock.h"
#include "delivery/delivery_screen.h"
#include "game/fields.h"
#include "game/mainclip.h"

namespace delivery {

namespace {

// The board's fields for scripts, under the names of the overseas and express records.
void bindBoard(game::Fields& f, game::DeliveryBoard& b, const std::string& stem, const std::string& is) {
  // The stem starts a name in lower case, while the second spelling follows "is" with a capital:
  // foreignDeliverySNum beside isForeignDeliveryTimer.
  f.bind(stem + "SNum", b.sNum);
  f.bind(stem + "TimerInfo", b.timerInfo);
  f.bind(stem + "Time", b.time);
  f.bind(stem + "CountNum", b.countNum);
  f.bind("is" + is + "Timer", b.isTimer);
  f.bind("is" + is + "CooTimeNum", b.isCooTimeNum);
  f.bind(stem + "DoneNum", b.doneNum);
  f.bind(stem + "AllClearNum", b.allClearNum);
  // Cutting the last letter turns expressDelivery into expressDeliver, giving expressDeliveringNo,
  // so a stem has to end in that single y.
  f.bind(stem.substr(0, stem.size() - 1) + "ingNo", b.deliveringNo);  // foreignDeliveringNo
  f.bind(stem + "BroochNum", b.broochNum);
  f.bind(stem + "GostraightNum", b.gostraightNum);
  f.bind(stem + "WarehouseSaveNum", b.warehouseSaveNum);
  f.bind(stem + "StoryCheckNum", b.storyCheckNum);
  for (int k = 1; k <= game::deliveryOrderMaxNum; ++k) {
    // Script names count from 1 and the array from 0: foreignDeliverySid1 is orders[0].
    game::DeliveryOrder& o = b.orders[static_cast<std::size_t>(k - 1)];
    const std::string at = std::to_string(k);
    f.bind(stem + "Sid" + at, o.sid);
    f.bind(stem + "Typ" + at, o.typ);
    f.bind(stem + "No" + at, o.no);
    f.bind(stem + "Num" + at, o.num);
    f.bind(stem + "Progress" + at, o.progress);
    f.bind(stem + "Gold" + at, o.gold);
    f.bind(stem + "Exp" + at, o.exp);
    f.bind(stem + "UserUIDArray" + at, o.userUID);
    f.bind(stem + "UserShopNameArray" + at, o.userShopName);
  }
}

void bindScreen(game::Fields& f, DeliveryScreen& s, const std::string& stem) {
  // The prefix comes from the screen's own menu number, so a menu of 7 gives
  // menuMC7.foreignDeliveryClickNum.
  const std::string m = "menuMC" + std::to_string(s.twin.menu) + ".";
  f.bind(m + stem + "ClickNum", s.clickNum);
  f.bind(m + stem + "MenuNum", s.menuNum);
  f.bind(m + stem + "GostraightCheckNum", s.gostraightCheckNum);
  // These last two names carry no stem; the menu prefix alone keeps the two screens apart.
  f.bind(m + "warehouseModeNum", s.warehouseModeNum);
  f.bind(m + "isClothDragMove", s.isClothDragMove);
}

}  // namespace

void deliveryWire(game::mainclip& game, DeliveryScreen& overseas, DeliveryScreen& express) {
  game.menuMC[7] = &overseas;
  game.menuMC[17] = &express;
  // The flag is read through the reference at each call, so the hook reports its state at that
  // moment.
  game.isClothDragMove = [&overseas](const game::mainclip&) { return overseas.isClothDragMove; };
  game.foreignDeliveryViewSet = [&overseas](game::mainclip&) { overseas.viewSet(); };
  clockWire(game);
  callsWire(game);  // the server calls: the warehouse save's reloads
  // The pointer is dereferenced here, so game.fields has to be set by this point.
  game::Fields& f = *game.fields;
  bindBoard(f, game.foreignDelivery, "foreignDelivery", "ForeignDelivery");
  bindBoard(f, game.expressDelivery, "expressDelivery", "ExpressDelivery");
  bindScreen(f, overseas, "foreignDelivery");
  bindScreen(f, express, "expressDelivery");
  // board: the story's half-price offer on overseas units.
  f.bind("storyEventDiscountTypNum20", game.storyEventDiscountTypNum20);
}

}  // namespace delivery
