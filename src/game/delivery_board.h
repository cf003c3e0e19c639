// A delivery board as the client mirrors it: the shared overseas board and the player's own express board
// have the same form. The server's board load fills it (serial, orders, participants, end of cool-down),
// the load pricing rule sets each order's pay, and the clock runs on its cool-down fields.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

inline constexpr int deliveryOrderMaxNum = 5;

// One order: cloth type 1..7 and number, the units asked and delivered, the pay of one unit, and who took
// part (user numbers and shop names side by side, in the server's order).
struct DeliveryOrder {
  std::string sid;  // the order's serial on the server
  int typ = 0, no = 0;
  int num = 0;       // units asked
  int progress = 0;  // units delivered
  std::int64_t gold = 0, exp = 0;
  std::vector<std::string> userUID;
  std::vector<std::string> userShopName;
  bool full() const { return progress >= num; }
};

struct DeliveryBoard {
  std::string sNum;  // the board's serial (`did`)
  std::array<DeliveryOrder, deliveryOrderMaxNum> orders{};
  std::string timerInfo;       // end of the cool-down as the server last gave it, "YYYY-MM-DD hh:mm:ss" or ""
  std::string time;            // overseas: the end the done step worked out
  std::int64_t countNum = 0;   // seconds left of the cool-down
  int isTimer = 0;             // 0 not learned yet, 1 cool-down running, 2 board open
  int isCooTimeNum = 0;        // 1 while the time check after a previous-board load is pending
  int doneNum = 0;             // 1 from the done step to its reply
  int allClearNum = 0;         // 1 once the all-clear ran for the board on screen
  int deliveringNo = 0;        // the order (1..5) of the hand-over awaiting its reply, 0 none
  std::int64_t broochNum = 0;  // brooches of a pending bought unit, 0 for a dragged piece
  int gostraightNum = 0;       // 1 while a paid skip awaits the board load
  int warehouseSaveNum = 0;    // 1 from the board's warehouse save to its reply, which reloads the board
  std::int64_t allClearRewardGoldNum = 300, allClearRewardPassionNum = 10, allClearRewardLuckNum = 10,
               allClearRewardShopPointNum = 5;
  int storyCheckNum = 0;  // overseas: 1 once a bought unit drew the story mark
  // The server calls': 1 once a refused registration or done save has reloaded the board, so that a second
  // refusal in a row does not reload again; 0 when a registration, a done save or a load settles.
  int refusalReloadNum = 0;
  // Every order full; a board with no orders (before its load, after its all-clear) is not.
  bool allClear() const {
    for (const DeliveryOrder& o : orders)
      if (o.num <= 0 || !o.full()) return false;
    return true;
  }
  // The all-clear's (delivery_clear.cpp): some order is loaded, so the board has something to show; and the
  // serial of the last board whose reward and gift mails went out, so that a full board loaded again before
  // its done save pays and mails nothing twice.
  bool hasOrders() const {
    for (const DeliveryOrder& o : orders)
      if (o.num > 0) return true;
    return false;
  }
  std::string allClearPaidSNum;
  // The full board as it left, shown again should its done save fail after the reload as well.
  std::array<DeliveryOrder, deliveryOrderMaxNum> departedOrders{};
};

}  // namespace game
