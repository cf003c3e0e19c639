// The delivery boards and their gift mails.
//
// The server keeps ONE overseas board for all players and ONE express board for each player. A board is five
// orders (type, item number, units asked) and the units delivered to them, one row a unit with the player
// who brought it. A board is open from its registration until its done save; the done save gives it the end
// of its cool-down, worked out from the server's clock (overseas 1800 s, express 3600 s). At most one board
// of a kind and owner is open at a time.
//
// The wire (every reply is {"result", "message"} plus what is named here):
//   registration   func_No34 fg fe ft fn fm      func_No56 ud fg fe ft fn fm
//                  ft, fn, fm: five types (1..7), item numbers (of that type) and units asked (overseas 5..7,
//                  express 1..3), each joined by ",". "ok" with `did`, the new board's serial.
//                  Refused: "NotInputInfo" (not five numbers a list), "NotMatchInfo" (a value out of range),
//                  "OverFlow" (overseas) or "Exist" (express) while a board is open, full or not, and while
//                  the last board is away (its cool-down runs by the server's clock) unless the caller has
//                  paid the skip since that board's done save: a brooch spend of the skip's price (overseas
//                  also half of it, the story's offer), each spend good for one skip.
//   participation  func_No52 ud sd               func_No57 ud sd
//                  one unit to the order whose serial is `sd`. "ok" when counted; result "complete" when that
//                  order has all its units, "TotalComplete" when the whole board has; "error" "NotFound" when
//                  no open board of the kind (express: of `ud`) holds the order. There is no cap on the units
//                  one player brings: a lone player fills a board alone ("MaxJoin" and "TodayMaxDelivery" are
//                  never sent).
//   board load     func_No35                     func_No58 ud
//                  "ok" with `data`: `did`, `foreignDeliveryTimerInfo` ("": only open boards are sent) and
//                  `Log`, the five orders in slot order, each {`sid`, `typ`, `num`, `cnt`, `user`}, `user`
//                  one {`uid`, `shopname`} a unit in the order delivered (the shop's name as it is now).
//                  Numbers are JSON numbers. A full board is still sent until its done save; with no open
//                  board: "error" "NotFound".
//   previous board func_No43                     func_No59 ud
//                  "ok" with `data.foreignDeliveryTimerInfo`, the cool-down end of the last done board;
//                  "error" "NotFound" when there is none.
//   done save      func_No37 dd foreignDeliveryTimerInfo                func_No60 dd
//                  closes board `dd`: "ok" with `e_time`, the end of its cool-down (the overseas end sent by
//                  the game is not trusted: the server's clock decides). Refused: "NotFound" (no such board
//                  of the kind, or another player's express board), "NotFull" (an order still lacks units),
//                  "Complete" (already done).
//   gift mail      func_No40 ud ty sty rd tl
//                  one delivery package into the mailbox of player `ud`, from any signed-in player. Only
//                  ty 100, sty 1, rd 1 with one of the two delivery titles is taken ("NotMatchInfo"
//                  otherwise; "NotFound" for no such player), and only as many times as `ud` has units on
//                  full boards of that title's kind: each unit is one mail, whoever sends it ("Complete"
//                  once they are all mailed).
// The calls that carry no `ud` (func_No34, 35, 37, 43, 60, 40) still need the caller's session.
#include "backend/deliveries.h"

#include <array>
#include <optional>
#include <vector>

#include "backend/checks.h"
#include "backend/handlers.h"
#include "backend/kept.h"
#include "data/cloth.h"
#include "data/limits.h"
#include "record/currencies.h"
#include "record/record.h"

namespace backend {

namespace {

struct BoardKind {
  int id;         // as stored
  bool ownBoard;  // one board a player (express), or one for all (overseas)
  int coolSeconds;
  int fewestUnits, mostUnits;  // the units an order may ask for
  std::string_view openRefusal;
  std::string_view giftTitle;
  std::int64_t skipPrice, skipOffer;  // the brooches that skip the cool-down, without and with the offer
};

constexpr BoardKind overseas{1,
                             false,
                             1800,
                             5,
                             7,
                             "OverFlow",
                             "해외배송 완료 보상이에요~",
                             data::currentForeignDeliveryGostraightPrice,
                             data::currentForeignDeliveryGostraightPrice / 2};
constexpr BoardKind express{2,
                            true,
                            3600,
                            1,
                            3,
                            "Exist",
                            "번개배송 완료 보상이에요~",
                            data::currentExpressDeliveryGostraightPrice,
                            data::currentExpressDeliveryGostraightPrice};

constexpr int ordersPerBoard = 5;
constexpr int clothTypes = 7;
constexpr std::string_view noBoard = "NotFound";

// The owner of `player`'s board of the kind.
std::int64_t ownerOf(const BoardKind& kind, std::int64_t player) {
  return kind.ownBoard ? player : 0;
}
std::int64_t ownerOf(const BoardKind& kind, const Call& call) {
  return ownerOf(kind, call.uid);
}

// The open board of the kind and owner, if any. A board is registered only while none is open, so the open
// one is always the newest: only that one is read, never the boards done before it, however many.
std::optional<std::int64_t> openBoard(Call& call, const BoardKind& kind) {
  auto& find = call.db.statement(
      "SELECT did, cool_end FROM delivery_boards WHERE kind = ? AND uid = ? ORDER BY did DESC LIMIT 1");
  find.bind(1, kind.id);
  find.bind(2, ownerOf(kind, call));
  if (!find.executeStep() || !find.getColumn(1).getString().empty()) return std::nullopt;
  return find.getColumn(0).getInt64();
}

// Whether every order of the board has all its units.
bool boardFull(Database& db, std::int64_t did) {
  auto& lacking = db.statement(
      "SELECT 1 FROM delivery_orders o WHERE o.did = ?"
      " AND (SELECT COUNT(*) FROM delivery_units u WHERE u.sid = o.sid) < o.cnt");
  lacking.bind(1, did);
  return !lacking.executeStep();
}

// Five whole numbers joined by ",", or none.
std::optional<std::array<std::int64_t, ordersPerBoard>> fiveNumbers(std::string_view text) {
  const std::vector<std::string> entries = record::splitList(text);
  if (entries.size() != ordersPerBoard) return std::nullopt;
  std::array<std::int64_t, ordersPerBoard> numbers{};
  for (int k = 0; k < ordersPerBoard; ++k) {
    const auto n = parseNumber(entries[k]);
    if (!n) return std::nullopt;
    numbers[k] = *n;
  }
  return numbers;
}

// How many items the catalogue has of a cloth type. Its holding list may be longer (types 5 and 7 keep
// room past their last item): an order for an item no one can make would hold the shared board open for
// ever.
std::int64_t itemsOfType(std::int64_t typ) {
  return typ >= 1 && typ <= clothTypes ? data::clothTypeSize(static_cast<int>(typ)) : 0;
}

// A board away: when its done save was made, and the last ledger row written by then.
struct Away {
  std::string done;
  std::int64_t ledgerMark;
};

// The last of `player`'s boards of the kind while it is away; nothing once it is back.
std::optional<Away> awayBoard(Call& call, const BoardKind& kind, std::int64_t player) {
  auto& last = call.db.statement(
      "SELECT b.cool_end, datetime(b.cool_end, '-' || ? || ' seconds'), COALESCE(d.ledger, 0)"
      " FROM delivery_boards b LEFT JOIN delivery_done d ON d.did = b.did"
      " WHERE b.kind = ? AND b.uid = ? AND b.cool_end != '' ORDER BY b.did DESC LIMIT 1");
  last.bind(1, kind.coolSeconds);
  last.bind(2, kind.id);
  last.bind(3, ownerOf(kind, player));
  if (!last.executeStep() || last.getColumn(0).getString() <= call.now) return std::nullopt;
  return Away{last.getColumn(1).getString(), last.getColumn(2).getInt64()};
}

std::string broochSpend() {
  for (const record::Currency& currency : record::currencies)
    if (currency.balance == "qmBroochNum") return std::string(currency.spend);
  return {};
}

// The first `most` of `player`'s brooch spends of the skip's price that were written after the away board's
// done save and have paid no skip yet, oldest first. A unit bought for the same price just before the board
// left is none of them.
std::vector<std::int64_t> unusedSkipSpends(Call& call, const BoardKind& kind, const Away& away,
                                           std::int64_t player, int most) {
  auto& spend = call.db.statement(
      "SELECT rowid FROM ledger WHERE uid = ? AND call = ? AND rowid > ? AND at >= ? AND amount IN (?, ?)"
      " AND NOT EXISTS (SELECT 1 FROM delivery_skips s WHERE s.spend = ledger.rowid) ORDER BY rowid LIMIT ?");
  spend.bind(1, player);
  spend.bind(2, broochSpend());
  spend.bind(3, away.ledgerMark);
  spend.bind(4, away.done);
  spend.bind(5, -kind.skipPrice);
  spend.bind(6, -kind.skipOffer);
  spend.bind(7, most);
  std::vector<std::int64_t> spends;
  while (spend.executeStep()) spends.push_back(spend.getColumn(0).getInt64());
  return spends;
}

// The caller's spend that pays the skip, taken, so that it pays only one.
bool skipPaid(Call& call, const BoardKind& kind, const Away& away) {
  const std::vector<std::int64_t> spends = unusedSkipSpends(call, kind, away, call.uid, 1);
  if (spends.empty()) return false;
  auto& take = call.db.statement("INSERT INTO delivery_skips(spend, at) VALUES(?, ?)");
  take.bind(1, spends.front());
  take.bind(2, call.now);
  take.exec();
  return true;
}

Reply registration(Call& call, const BoardKind& kind) {
  const auto types = fiveNumbers(call.fields.text("ft"));
  const auto numbers = fiveNumbers(call.fields.text("fn"));
  const auto units = fiveNumbers(call.fields.text("fm"));
  if (!types || !numbers || !units) return error("NotInputInfo");
  for (int k = 0; k < ordersPerBoard; ++k) {
    const std::int64_t typ = (*types)[k];
    if (typ < 1 || typ > clothTypes || (*numbers)[k] < 1 || (*numbers)[k] > itemsOfType(typ) ||
        (*units)[k] < kind.fewestUnits || (*units)[k] > kind.mostUnits)
      return error("NotMatchInfo");
  }
  if (openBoard(call, kind)) return error(kind.openRefusal);
  if (const auto away = awayBoard(call, kind, call.uid); away && !skipPaid(call, kind, *away))
    return error(kind.openRefusal);

  auto& board = call.db.statement("INSERT INTO delivery_boards(kind, uid, created) VALUES(?, ?, ?)");
  board.bind(1, kind.id);
  board.bind(2, ownerOf(kind, call));
  board.bind(3, call.now);
  board.exec();
  const std::int64_t did = call.db.handle().getLastInsertRowid();
  // The open board is the newest: the oldest, long done, go with their orders and units.
  keptRowAdded(call, Kept::Boards, ownerOf(kind, call));
  for (int k = 0; k < ordersPerBoard; ++k) {
    auto& order =
        call.db.statement("INSERT INTO delivery_orders(did, slot, typ, num, cnt) VALUES(?, ?, ?, ?, ?)");
    order.bind(1, did);
    order.bind(2, k + 1);
    order.bind(3, (*types)[k]);
    order.bind(4, (*numbers)[k]);
    order.bind(5, (*units)[k]);
    order.exec();
  }
  Reply reply = ok();
  reply.body["did"] = did;
  return reply;
}

Reply participation(Call& call, const BoardKind& kind) {
  const std::int64_t sid = call.fields.number("sd");
  const auto did = openBoard(call, kind);
  if (!did) return error(noBoard);
  auto& order = call.db.statement(
      "SELECT o.cnt, (SELECT COUNT(*) FROM delivery_units u WHERE u.sid = o.sid) FROM delivery_orders o"
      " WHERE o.sid = ? AND o.did = ?");
  order.bind(1, sid);
  order.bind(2, *did);
  if (!order.executeStep()) return error(noBoard);
  const std::int64_t asked = order.getColumn(0).getInt64(), delivered = order.getColumn(1).getInt64();
  if (boardFull(call.db, *did)) return answer("TotalComplete");
  if (delivered >= asked) return answer("complete");

  auto& unit = call.db.statement("INSERT INTO delivery_units(sid, uid, at) VALUES(?, ?, ?)");
  unit.bind(1, sid);
  unit.bind(2, call.uid);
  unit.bind(3, call.now);
  unit.exec();
  return ok();
}

Reply boardLoad(Call& call, const BoardKind& kind) {
  const auto did = openBoard(call, kind);
  if (!did) return error(noBoard);
  Json log = Json::array();
  auto& orders =
      call.db.statement("SELECT sid, typ, num, cnt FROM delivery_orders WHERE did = ? ORDER BY slot");
  orders.bind(1, *did);
  std::vector<Json> rows;
  while (orders.executeStep()) {
    rows.push_back({{"sid", orders.getColumn(0).getInt64()},
                    {"typ", orders.getColumn(1).getInt64()},
                    {"num", orders.getColumn(2).getInt64()},
                    {"cnt", orders.getColumn(3).getInt64()}});
  }
  for (Json& row : rows) {
    auto& units = call.db.statement(
        "SELECT u.uid, COALESCE(a.name, '') FROM delivery_units u LEFT JOIN accounts a ON a.uid = u.uid"
        " WHERE u.sid = ? ORDER BY u.rowid");
    units.bind(1, row["sid"].get<std::int64_t>());
    Json users = Json::array();
    while (units.executeStep())
      users.push_back({{"uid", units.getColumn(0).getInt64()}, {"shopname", units.getColumn(1).getString()}});
    row["user"] = std::move(users);
    log.push_back(std::move(row));
  }
  Reply reply = ok();
  reply.body["data"] = {{"did", *did}, {"foreignDeliveryTimerInfo", ""}, {"Log", std::move(log)}};
  return reply;
}

Reply previousBoard(Call& call, const BoardKind& kind) {
  auto& find = call.db.statement(
      "SELECT cool_end FROM delivery_boards WHERE kind = ? AND uid = ? AND cool_end != ''"
      " ORDER BY did DESC LIMIT 1");
  find.bind(1, kind.id);
  find.bind(2, ownerOf(kind, call));
  if (!find.executeStep()) return error(noBoard);
  Reply reply = ok();
  reply.body["data"] = {{"foreignDeliveryTimerInfo", find.getColumn(0).getString()}};
  return reply;
}

Reply doneSave(Call& call, const BoardKind& kind) {
  const std::int64_t did = call.fields.number("dd");
  auto& find =
      call.db.statement("SELECT cool_end FROM delivery_boards WHERE did = ? AND kind = ? AND uid = ?");
  find.bind(1, did);
  find.bind(2, kind.id);
  find.bind(3, ownerOf(kind, call));
  if (!find.executeStep()) return error(noBoard);
  if (!find.getColumn(0).getString().empty()) return error("Complete");
  if (!boardFull(call.db, did)) return error("NotFull");

  auto& close = call.db.statement(
      "UPDATE delivery_boards SET cool_end = datetime(?, '+' || ? || ' seconds') WHERE did = ?");
  close.bind(1, call.now);
  close.bind(2, kind.coolSeconds);
  close.bind(3, did);
  close.exec();
  auto& mark = call.db.statement(
      "INSERT OR REPLACE INTO delivery_done(did, ledger) VALUES(?, (SELECT COALESCE(MAX(rowid), 0) FROM "
      "ledger))");
  mark.bind(1, did);
  mark.exec();
  auto& end = call.db.statement("SELECT cool_end FROM delivery_boards WHERE did = ?");
  end.bind(1, did);
  end.executeStep();
  Reply reply = ok();
  reply.body["e_time"] = end.getColumn(0).getString();
  return reply;
}

// Which step and which board each delivery endpoint is.
struct DeliveryCall {
  std::string_view endpoint;
  Reply (*step)(Call&, const BoardKind&);
  const BoardKind& kind;
};
const DeliveryCall deliveryCalls[] = {
    {"func_No34", registration, overseas}, {"func_No52", participation, overseas},
    {"func_No35", boardLoad, overseas},    {"func_No43", previousBoard, overseas},
    {"func_No37", doneSave, overseas},     {"func_No56", registration, express},
    {"func_No57", participation, express}, {"func_No58", boardLoad, express},
    {"func_No59", previousBoard, express}, {"func_No60", doneSave, express},
};

}  // namespace

std::vector<std::int64_t> spendsThatMayPaySkips(Call& call, std::int64_t player, std::string_view endpoint) {
  std::vector<std::int64_t> held;
  if (endpoint != broochSpend()) return held;
  // A spend pays one skip of either kind, and each kind's board takes one skip while it is away: a kind's
  // skip reads its first unused spend, or the second once the other kind has taken the first.
  for (const BoardKind* kind : {&overseas, &express})
    if (const auto away = awayBoard(call, *kind, player)) {
      const std::vector<std::int64_t> spends = unusedSkipSpends(call, *kind, *away, player, 2);
      held.insert(held.end(), spends.begin(), spends.end());
    }
  return held;
}

Reply delivery(Call& call) {
  for (const DeliveryCall& row : deliveryCalls)
    if (row.endpoint == call.endpoint) return row.step(call, row.kind);
  return error(noBoard);
}

// One delivery package for one unit of the recipient's on a full board of the title's kind.
Reply giftMail(Call& call) {
  const std::int64_t recipient = call.fields.number("ud");
  const std::string& title = call.fields.text("tl");
  const BoardKind* kind = title == overseas.giftTitle  ? &overseas
                          : title == express.giftTitle ? &express
                                                       : nullptr;
  if (!kind || call.fields.number("ty") != 100 || call.fields.number("sty") != 1 ||
      call.fields.number("rd") != 1)
    return error("NotMatchInfo");
  auto& player = call.db.statement("SELECT 1 FROM accounts WHERE uid = ?");
  player.bind(1, recipient);
  if (!player.executeStep()) return error(noBoard);

  auto& owed = call.db.statement(
      "SELECT u.rowid FROM delivery_units u JOIN delivery_orders o ON o.sid = u.sid"
      " JOIN delivery_boards b ON b.did = o.did"
      " WHERE u.uid = ? AND u.mailed = 0 AND b.kind = ? AND NOT EXISTS (SELECT 1 FROM delivery_orders p"
      "  WHERE p.did = b.did AND (SELECT COUNT(*) FROM delivery_units w WHERE w.sid = p.sid) < p.cnt)"
      " ORDER BY u.rowid LIMIT 1");
  owed.bind(1, recipient);
  owed.bind(2, kind->id);
  if (!owed.executeStep()) return error("Complete");
  const std::int64_t unit = owed.getColumn(0).getInt64();

  auto& mailed = call.db.statement("UPDATE delivery_units SET mailed = 1 WHERE rowid = ?");
  mailed.bind(1, unit);
  mailed.exec();
  auto& mail = call.db.statement(
      "INSERT INTO mail(uid, typ, subtyp, reward, title, created) VALUES(?, 100, 1, 1, ?, ?)");
  mail.bind(1, recipient);
  mail.bind(2, title);
  mail.bind(3, call.now);
  mail.exec();
  keptRowAdded(call, Kept::Mail, recipient);
  return ok();
}

}  // namespace backend
