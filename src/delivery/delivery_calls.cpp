#include "delivery/delivery_calls.h"

#include <optional>

#include "data/limits.h"
#include "delivery/delivery_clock.h"
#include "delivery/delivery_rules.h"
#include "game/delivery_board.h"
#include "game/fields.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "game/sound.h"
#include "platform/device.h"
#include "rules/wallet.h"
#include "server/link.h"
#include "server/server_time.h"
#include "stage/clip.h"
#include "stage/stage.h"

namespace delivery {

namespace {

using game::DeliveryBoard;
using game::DeliveryOrder;
using game::mainclip;
using server::CallKind;
using server::Json;
using server::Link;
using server::Request;

// What differs between the two boards' calls.
struct CallTwin {
  Kind kind;
  const char* registration;
  const char* participation;
  const char* load;
  const char* prevLoad;
  const char* done;
  bool boardOfPlayer;        // registration and loads name the player; the server keeps the board's end
  const char* limitMessage;  // the refusal of a unit past the player's limit
  int timeCheckPurpose;      // dbTimeCheckTypNum of the time check after the previous board's load
  bool okEndsSkip;           // a board reply "ok" ends a pending skip without charge
  bool storyOffers;          // the half-price offers 20 and 21, the story mark and story 2-24
};

// clang-format off
constexpr CallTwin callTwins[] = {
    // kind           registration participation load         previous     done         own    limit               time  ok ends skip  stories
    {Kind::Overseas,  "func_No34", "func_No52",  "func_No35", "func_No43", "func_No37", false, "MaxJoin",          4,    true,         true},
    {Kind::Express,   "func_No56", "func_No57",  "func_No58", "func_No59", "func_No60", true,  "TodayMaxDelivery", 2,    false,        false},
};
// clang-format on

const CallTwin& callTwinOf(Kind kind) {
  return callTwins[kind == Kind::Overseas ? 0 : 1];
}

// ----- What the replies read -----

// A text or a whole number of a reply, as text; nothing when missing or of another kind.
std::optional<std::string> textOf(const Json& object, const char* key) {
  if (!object.is_object()) return std::nullopt;
  auto it = object.find(key);
  if (it == object.end()) return std::nullopt;
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number_integer()) return std::to_string(it->get<std::int64_t>());
  return std::nullopt;
}
std::optional<int> numberOf(const Json& object, const char* key) {
  const auto text = textOf(object, key);
  if (!text) return std::nullopt;
  const auto n = game::toInt(*text);
  if (!n) return std::nullopt;
  return static_cast<int>(*n);
}

// The five orders of a board's `Log`, with their participants; nothing when the list is empty or is not
// five whole orders (a shorter list is read as empty).
std::optional<std::array<DeliveryOrder, game::deliveryOrderMaxNum>> ordersOf(const Json& data) {
  auto log = data.find("Log");
  if (log == data.end() || !log->is_array() || log->size() != game::deliveryOrderMaxNum) return std::nullopt;
  std::array<DeliveryOrder, game::deliveryOrderMaxNum> orders{};
  for (std::size_t k = 0; k < orders.size(); ++k) {
    const Json& entry = (*log)[k];
    const auto sid = textOf(entry, "sid");
    const auto typ = numberOf(entry, "typ");
    const auto no = numberOf(entry, "num");
    const auto cnt = numberOf(entry, "cnt");
    if (!sid || !typ || !no || !cnt) return std::nullopt;
    DeliveryOrder& order = orders[k];
    order.sid = *sid;
    order.typ = *typ;
    order.no = *no;
    order.num = *cnt;
    auto users = entry.find("user");
    if (users != entry.end() && users->is_array()) {
      for (const Json& user : *users) {
        order.userUID.push_back(textOf(user, "uid").value_or(""));
        order.userShopName.push_back(textOf(user, "shopname").value_or(""));
      }
    }
    order.progress = static_cast<int>(order.userUID.size());
  }
  return orders;
}

// `data.foreignDeliveryTimerInfo` (both boards' replies use this key): "" when missing or empty.
std::string timerInfoOf(const Json& reply) {
  auto data = reply.find("data");
  if (data == reply.end()) return {};
  return textOf(*data, "foreignDeliveryTimerInfo").value_or("");
}

// ----- What the replies do on the screen -----

DeliveryScreen* screenOf(mainclip& game, Kind kind) {
  return deliveryScreen(game, kind);
}

bool onTop(mainclip& game, Kind kind) {
  return game.gameMenuNum == twinOf(kind).menu;
}

// A call that came back unusable while the player looks at the screen: say so, and end the wait.
void failed(mainclip& game, Kind kind) {
  loadingShow(game, kind, false);
  if (onTop(game, kind)) guideTextPlay(game, kind, "typ4");
}

// A load that failed while the screen shows nothing of its board (an opening): the board as it was last
// loaded comes back, its cool-down panel or its orders, rather than an empty screen. Its taps still go to
// the server, whose answers have the last word.
void heldBoardShow(mainclip& game, Kind kind) {
  DeliveryScreen* screen = screenOf(game, kind);
  if (!screen || !onTop(game, kind)) return;
  stage::Clip& panel = screen->clip().child("mc_timerclip");
  if (screen->orderView(1).visible() || panel.visible() || screen->plane().visible()) return;
  const DeliveryBoard& board = boardOf(game, kind);
  if (board.isTimer == 1)
    screen->initSet();
  else if (board.hasOrders() && !board.allClear())
    screen->viewSet();
}

// A full board whose done save failed after its reload too: the board as it left, full and at rest, rather
// than an empty screen; the next opening sends it off again.
void departedBoardShow(mainclip& game, Kind kind) {
  DeliveryScreen* screen = screenOf(game, kind);
  DeliveryBoard& board = boardOf(game, kind);
  if (!screen || !onTop(game, kind) || board.hasOrders() || board.isTimer == 1) return;
  DeliveryBoard left;
  left.orders = board.departedOrders;
  if (!left.allClear()) return;
  board.orders = board.departedOrders;
  screen->viewSet(false);
}

void timerStopAndReset(mainclip& game, Kind kind) {
  stage::Timer* timer = kind == Kind::Overseas ? game.foreignDeliveryTimer : game.expressDeliveryTimer;
  if (timer) timer->reset();
}

// A refused registration or done save (another player was first), or no server time for the done step or
// the time check: the board is loaded again, once; a second failure in a row says so and leaves the screen
// as it is (the next opening tries again).
void reloadOnce(mainclip& game, Kind kind) {
  DeliveryBoard& board = boardOf(game, kind);
  loadingShow(game, kind, false);
  if (board.refusalReloadNum == 1) {
    departedBoardShow(game, kind);
    if (onTop(game, kind)) guideTextPlay(game, kind, "typ4");
    return;
  }
  board.refusalReloadNum = 1;
  dataLoad(game, kind);
}

// A registration's or done save's answer: "ok" goes on (and a later refusal may reload again); anything
// else reloads once.
bool acceptedElseReloadOnce(mainclip& game, Kind kind, const Json& reply) {
  if (server::resultOf(reply) != "ok") {
    reloadOnce(game, kind);
    return false;
  }
  boardOf(game, kind).refusalReloadNum = 0;
  return true;
}

// ----- The replies -----

// R: a registered board is loaded; a refused one is loaded once more.
void registrationReply(mainclip& game, const CallTwin& t, const Json& reply) {
  if (!acceptedElseReloadOnce(game, t.kind, reply)) return;
  boardOf(game, t.kind).allClearNum = 0;
  dataLoad(game, t.kind);
}

// The held piece of a refused hand-over goes back to its rack; a bought unit costs nothing.
void handOverRefused(mainclip& game, Kind kind, bool dragged) {
  if (!dragged) return;
  if (DeliveryScreen* screen = screenOf(game, kind)) screen->clothDragReturnProc();
}

// P1 to P5, and any other answer as a refused hand-over. Whatever it says, the hand-over is over.
void participationReply(mainclip& game, const CallTwin& t, const Json& reply) {
  DeliveryBoard& board = boardOf(game, t.kind);
  DeliveryScreen* screen = screenOf(game, t.kind);
  const int slot = board.deliveringNo;
  board.deliveringNo = 0;
  const bool dragged = board.broochNum <= 0;
  const std::string result = server::resultOf(reply);
  const bool known = slot >= 1 && slot <= game::deliveryOrderMaxNum;
  if (result == "ok" && known) {
    DeliveryOrder& order = board.orders[static_cast<std::size_t>(slot - 1)];
    ++order.progress;
    if (!dragged) {  // P1: a unit bought with brooches
      rules::broochMinusProc(game, board.broochNum);
      if (screen) screen->oneClearProc(2, order.sid, slot);
      if (t.storyOffers) {
        game.storyEventDiscountTypNum20 = 0;
        perCheck(game);
      }
      // The unit's sound (53) is the pay's own, played once by oneClearProc.
      dataLoad(game, t.kind);
    } else {  // P2: a dragged piece; the warehouse save after its pay reloads the board
      if (screen) {
        screen->oneClearProc(1, order.sid, slot);
        // The piece is the order's now: nothing is held, and nothing is left to put back.
        screen->isClothDragMove = 0;
        screen->clothDragClipTypNum = screen->clothDragClipSubNum = 0;
        screen->clothDragClipPriceNum = 0;
        screen->returnClothDragClipTypNum = screen->returnClothDragClipSubNum = 0;
        screen->returnClothDragClipPriceNum = 0;
        screen->returnStoredTaken = screen->returnPickedInDay = screen->handedOver = false;
      }
      game::gameEffectSound(game, 30);
    }
    board.broochNum = 0;
    return;
  }
  handOverRefused(game, t.kind, dragged);
  if (result == "error" &&
      (server::hasMessage(reply, "NotInputParamter") || server::hasMessage(reply, "NotFound"))) {
    // P3
  } else if (result == "error" && server::hasMessage(reply, t.limitMessage)) {
    guideTextPlay(game, t.kind, "typ3");  // P4
  } else if (result == "TotalComplete" || result == "complete") {
    guideTextPlay(game, t.kind, "typ2");  // P5
  } else {
    failed(game, t.kind);  // an answer of no step, or none that can be read
  }
  dataLoad(game, t.kind);
}

// L1: the board's serial, end of cool-down and orders, priced anew; the screen is set up or drawn.
void boardStored(mainclip& game, const CallTwin& t, const Json& reply) {
  DeliveryBoard& board = boardOf(game, t.kind);
  DeliveryScreen* screen = screenOf(game, t.kind);
  static const Json none = Json::object();
  auto found = reply.find("data");
  const Json& data = found != reply.end() && found->is_object() ? *found : none;
  for (DeliveryOrder& order : board.orders) order = DeliveryOrder{};
  const auto did = numberOf(data, "did");
  board.sNum = did ? std::to_string(*did) : "";
  board.timerInfo = textOf(data, "foreignDeliveryTimerInfo").value_or("");
  if (const auto orders = ordersOf(data)) {
    for (std::size_t k = 0; k < orders->size(); ++k) {
      board.orders[k] = (*orders)[k];
    }
    loadPricing(board, [&game] { return game.device.random01(); });
    // A full board is the one whose done save (or its server time) may just have failed: its departure asks
    // again, and only once; any other board is a step on.
    if (!board.allClear()) board.refusalReloadNum = 0;
    if (!board.timerInfo.empty()) {
      if (screen) screen->initSet();
    } else {
      board.allClearNum = 0;
    }
    if (board.allClearNum == 0 && screen) screen->viewSet();
  }
  loadingShow(game, t.kind, false);
  if (!t.okEndsSkip || board.gostraightNum != 1) return;
  // The skip found a board: it ends without charge.
  board.gostraightNum = 0;
  board.isTimer = 2;
  board.countNum = 0;
  timerStopAndReset(game, t.kind);
  if (!screen || !onTop(game, t.kind)) return;
  stage::Clip& panel = screen->clip().child("mc_timerclip");
  if (!panel.visible()) return;
  panel.setVisible(false);
  guideTextPlay(game, t.kind, "typ1");
  screen->viewSet();
}

void loadReply(mainclip& game, const CallTwin& t, const Json& reply) {
  const std::string result = server::resultOf(reply);
  if (result == "ok") {
    boardStored(game, t, reply);
  } else if (result == "error" && server::hasMessage(reply, "NotFound")) {  // L2: no open board
    // With a skip pending it is paid (once: the mark goes at the charge) and the cool-down ends.
    DeliveryScreen* screen = screenOf(game, t.kind);
    if (boardOf(game, t.kind).gostraightNum == 1 && screen)
      screen->gostraightCharge();
    else
      prevDataLoad(game, t.kind);
  } else {
    // Nothing to show: a pending skip ends without charge, so that it can be asked again.
    DeliveryBoard& board = boardOf(game, t.kind);
    if (board.gostraightNum == 1) {
      board.gostraightNum = 0;
      if (DeliveryScreen* screen = screenOf(game, t.kind)) screen->gostraightCheckNum = 0;
    }
    heldBoardShow(game, t.kind);
    failed(game, t.kind);
  }
}

// V1: the previous board's end, measured against the server's time; V2: no board at all, a new one.
void prevLoadReply(mainclip& game, const CallTwin& t, const Json& reply) {
  DeliveryBoard& board = boardOf(game, t.kind);
  const std::string result = server::resultOf(reply);
  if (result == "ok") {
    board.isCooTimeNum = 1;
    board.timerInfo = timerInfoOf(reply);
    board.refusalReloadNum = 0;
    server::zgQuillaModeCurrentDBTimeLoad(game, t.timeCheckPurpose);
  } else if (result == "error" && server::hasMessage(reply, "NotFound")) {
    infoSet(game, t.kind);
  } else {
    failed(game, t.kind);
  }
}

// D: the cool-down starts from the end the board was saved with (express: the end the server worked out).
void doneReply(mainclip& game, const CallTwin& t, const Json& reply) {
  if (!acceptedElseReloadOnce(game, t.kind, reply)) return;
  DeliveryBoard& board = boardOf(game, t.kind);
  // The end the server keeps decides (our server answers it for both boards); overseas, the one the done
  // step worked out stands when the reply names none.
  const auto serverEnd = textOf(reply, "e_time");
  std::string end = board.time;
  if (t.boardOfPlayer) {
    board.timerInfo = serverEnd.value_or("");
    end = board.timerInfo;
  } else if (serverEnd && !serverEnd->empty()) {
    end = board.time = *serverEnd;
  }
  if (board.doneNum != 1) return;
  timeCheck(game, t.kind, end, game.currentTimeNum);
  board.doneNum = 0;
}

using Reply = void (*)(mainclip&, const CallTwin&, const Json&);

CallKind kindOf(const CallTwin& t, const char* endpoint, std::vector<std::string_view> fields, bool sendsUid,
                Reply handle) {
  const CallTwin* twin = &t;
  return CallKind{
      .endpoint = endpoint,
      .fields = std::move(fields),
      .sendsUid = sendsUid,
      .reply = [twin, handle](Link& link, const Json& reply,
                              const Request&) { handle(link.game(), *twin, reply); },
      .unusable = [twin, handle](Link& link, const Request&) { handle(link.game(), *twin, Json::object()); },
  };
}

struct BoardCalls {
  CallKind registration, participation, load, prevLoad, done;
};

BoardCalls callsFor(const CallTwin& t) {
  return {
      kindOf(t, t.registration, {"fg", "fe", "ft", "fn", "fm"}, t.boardOfPlayer, registrationReply),
      kindOf(t, t.participation, {"sd"}, true, participationReply),
      kindOf(t, t.load, {}, t.boardOfPlayer, loadReply),
      kindOf(t, t.prevLoad, {}, t.boardOfPlayer, prevLoadReply),
      kindOf(t, t.done,
             t.boardOfPlayer ? std::vector<std::string_view>{"dd"}
                             : std::vector<std::string_view>{"dd", "foreignDeliveryTimerInfo"},
             false, doneReply),
  };
}

const BoardCalls& callsOf(Kind kind) {
  static const BoardCalls overseas = callsFor(callTwinOf(Kind::Overseas));
  static const BoardCalls express = callsFor(callTwinOf(Kind::Express));
  return kind == Kind::Overseas ? overseas : express;
}

// A serial as a decimal number, without leading zeros; a text that is no number goes as it stands, and the
// server refuses it.
std::string serialText(const std::string& sid) {
  const auto n = game::toInt(sid);
  return n ? std::to_string(*n) : sid;
}

}  // namespace

void registrationSave(mainclip& game, Kind kind, const std::string& types, const std::string& numbers,
                      const std::string& quantities) {
  game.link->send(callsOf(kind).registration, {"100", "100", types, numbers, quantities});
}

void participationSave(mainclip& game, Kind kind, const std::string& sid) {
  game.link->send(callsOf(kind).participation, {serialText(sid)});
}

void dataLoad(mainclip& game, Kind kind) {
  game.link->send(callsOf(kind).load, {});
}

void prevDataLoad(mainclip& game, Kind kind) {
  game.link->send(callsOf(kind).prevLoad, {});
}

void doneSave(mainclip& game, Kind kind) {
  const DeliveryBoard& board = boardOf(game, kind);
  game.link->send(callsOf(kind).done, {serialText(board.sNum), board.time});
}

void loadingShow(mainclip& game, Kind kind, bool shown) {
  if (DeliveryScreen* screen = screenOf(game, kind))
    screen->clip().child("mc_textdataload").setVisible(shown);
}

bool loadingShows(mainclip& game, Kind kind) {
  DeliveryScreen* screen = screenOf(game, kind);
  return screen && screen->clip().child("mc_textdataload").visible();
}

void guideTextPlay(mainclip& game, Kind kind, std::string_view label) {
  DeliveryScreen* screen = screenOf(game, kind);
  if (!screen) return;
  stage::Clip& guide = screen->clip().child("mc_guidetextclip");
  guide.gotoAndPlay(label);
  game::languageFrame(game, guide.child("mc_textclip"));
}

void callsWire(mainclip& game) {
  game.zgQuillaModeOverseasDeliveryDataLoad = [](mainclip& g) { dataLoad(g, Kind::Overseas); };
  game.zgQuillaModeExpressDeliveryDataLoad = [](mainclip& g) { dataLoad(g, Kind::Express); };
  // Purposes 1 and 2 are the express board's, 3 and 4 the overseas board's.
  game.deliveryTimeFailed = [](mainclip& g, int purpose) {
    if (purpose >= 1 && purpose <= 4) reloadOnce(g, purpose <= 2 ? Kind::Express : Kind::Overseas);
  };
}

}  // namespace delivery
