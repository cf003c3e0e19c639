#include "server/currency.h"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

#include "game/fields.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/top_bar.h"
#include "record/currencies.h"
#include "record/request_ids.h"
#include "record/totals.h"
#include "server/block_save.h"
#include "server/counted.h"
#include "server/link.h"
#include "server/owed_calls.h"

namespace server {

namespace {

using game::mainclip;

// How a gain's reply goes on after the new total: the day close's count, else a shop purchase's result.
enum class GainFollowUp : std::uint8_t {
  None,
  CountOrPurchase,             // passion and luck
  CountOrPurchaseNotOverseas,  // gold: not over the overseas board
  CountOnly,                   // shop points
};

struct CurrencyRow {
  Currency currency;
  std::int64_t mainclip::*balance;
  GainFollowUp gainFollowUp;
  bool gainRedrawsAll;  // the whole top bar, else only the four totals
  bool drawWaits;       // a costume draw may wait for this prize
};

// clang-format off
constexpr std::array<CurrencyRow, 5> rows{{
    // currency            balance                   after a gain                                all    draw
    {Currency::Brooch,    &mainclip::qmBroochNum,    GainFollowUp::None,                        true,  false},
    {Currency::Passion,   &mainclip::qmPassionNum,   GainFollowUp::CountOrPurchase,             true,  true},
    {Currency::Luck,      &mainclip::qmLuckNum,      GainFollowUp::CountOrPurchase,             true,  true},
    {Currency::Gold,      &mainclip::qmGoldNum,      GainFollowUp::CountOrPurchaseNotOverseas,  false, true},
    {Currency::ShopPoint, &mainclip::qmShopPointNum, GainFollowUp::CountOnly,                   false, false},
}};
// clang-format on

const CurrencyRow& rowOf(Currency c) {
  return rows[static_cast<std::size_t>(c)];
}
const record::Currency& wireOf(Currency c) {
  return record::currencies[static_cast<std::size_t>(c)];
}

std::string hostFrame(const mainclip& game) {
  return game.messageMC && game.isMessageNum == 1 ? game.messageMC->frameName() : std::string{};
}

// A shop purchase in the shop or a day scene waits on "shopitembuying" for the prize's reply; only then
// does the reply move the host on to the purchase's result.
bool purchaseWaits(const mainclip& game, const CurrencyRow& row) {
  if (row.gainFollowUp != GainFollowUp::CountOrPurchase &&
      row.gainFollowUp != GainFollowUp::CountOrPurchaseNotOverseas)
    return false;
  if (game.isGameResultLevelUpNum != 0 || hostFrame(game) != "shopitembuying") return false;
  if (game.gameMenuNum != 5 && !game::dayScene(game)) return false;
  // An upgrade of the boutique waits on its own save, never on a gain (a refused one's refund among them).
  if (game.shopItemTyp == 6) return false;
  return row.gainFollowUp != GainFollowUp::CountOrPurchaseNotOverseas || game.gameMenuNum != 7;
}

bool gainWaitedOn(const mainclip& game, const CurrencyRow& row) {
  if (row.gainFollowUp == GainFollowUp::None) return false;
  return purchaseWaits(game, row) || (row.drawWaits && game.dataDrawNum == 1);
}

// A request whose amount the game had already counted into its balance (the wallet's); a purchase's spend
// is one too, and its answer also tells a refund of the purchase whether its price was taken.
constexpr int countedHere = 1;
constexpr int upgradeSpend = 8;  // a bit beside countedHere and the purchase's (block_save.h)
// The price of a currency bought for a currency: owed from its sending, as its grants are, which go only
// once the server has taken it (Request::after).
constexpr int owedPrice = 16;

void upgradeSpendAnswered(mainclip& game, const Request& sent, bool taken) {
  if ((sent.tag & upgradeSpend) == 0) return;
  if (game.shopUpgradeSpendAnsweredProc)
    game.shopUpgradeSpendAnsweredProc(game, taken);
  else
    game.shopUpgradeSpendWaitNum = taken ? 0 : 3;  // 3: the server took nothing
}

void sendGain(mainclip& game, Currency currency, std::int64_t amount, std::string_view reason, int tag,
              std::int64_t counted);

// The count at the end of a request's id: requests take their ids in the order they are sent.
std::uint64_t sentOrder(const Request& sent) {
  const std::string id = sentValue(sent, record::requestIdField);
  const auto dash = id.rfind('-');
  return dash == std::string::npos ? 0 : std::strtoull(id.c_str() + dash + 1, nullptr, 10);
}

// The total a reply brings, unless a request sent after it has already brought one: replies on the gain's
// and the spend's lanes may come in either order (one held on the way), and an older total would undo the
// later call on the device while the server holds both.
void totalFromReply(mainclip& game, const CurrencyRow& row, const Json& reply, const Request& sent) {
  const auto total = replyNumber(reply, wireOf(row.currency).total);
  if (!total) return;  // a reply without its total keeps the local balance
  std::uint64_t& latest = game.currencyTotalOrder[static_cast<std::size_t>(row.currency)];
  const std::uint64_t order = sentOrder(sent);
  if (order != 0 && order < latest) return;
  latest = order;
  game.*row.balance = record::signedTotal.clamp(*total);
}

// What the device counted into its balance for a request, taken back: what the bounded add gave, not the
// amount sent (a gain past the bound gave only the rest up to it).
void takeBackCounted(mainclip& game, const CurrencyRow& row, const Request& sent) {
  game.*row.balance = record::addWithin(game.*row.balance, -sent.counted);
}

// The server refused the call and acted on nothing: the balance goes back to what it holds, so that what
// the player sees is what comes back after a restart. A refusal that says what it holds (a spend past the
// balance, a gain past the bound) sets that; another takes the local change back.
void undoRefused(mainclip& game, const CurrencyRow& row, const Json& reply, const Request& sent) {
  if ((sent.tag & countedHere) == 0 || resultOf(reply).empty() || resultOf(reply) == "ok") return;
  if (replyNumber(reply, wireOf(row.currency).total))
    totalFromReply(game, row, reply, sent);
  else
    takeBackCounted(game, row, sent);
  game::topUiSet(game);
}

void purchaseGainAnswered(mainclip& game, const CurrencyRow& row, const Json& reply, const Request& sent);

void gainReply(Link& link, const CurrencyRow& row, const Json& reply, const Request& sent) {
  mainclip& game = link.game();
  // The server acted on nothing for now (it failed, the session ended, a limit): the grant stays owed and
  // goes again, so the device keeps it counted, and whatever waits on it ends as after a broken answer.
  if (grantStaysOwed(sent, reply)) {
    purchaseGainAnswered(game, row, Json(), sent);
    unusableReply(link, sent);
    game::topUiSet(game);
    return;
  }
  undoRefused(game, row, reply, sent);
  purchaseGrantAnswered(game, reply, sent);
  if (!okReply(link, reply, sent)) {
    purchaseGainAnswered(game, row, reply, sent);
    game::topUiSet(game);
    return;
  }
  totalFromReply(game, row, reply, sent);
  purchaseGainAnswered(game, row, reply, sent);
  // A purchase's price given back moves nothing on: the notice of the refusal stays until it is read.
  if (row.gainFollowUp == GainFollowUp::None || (sent.tag & purchaseRefundTag) != 0) {
    game::topUiSet(game);
    return;
  }
  if (row.gainRedrawsAll)
    game::topUiSet(game);
  else if (row.currency == Currency::Gold)
    game::topUiPointSet(game);
  if (game.isGameResulting == 1)
    countForDayClose(game, sent);
  else if (purchaseWaits(game, row) && game.shopPurchaseGrantsOut == 0 && game.shopPurchaseRefusedNum == 0)
    game.messageMC->moveTo("shopitembuyend");
  if (row.drawWaits && game.dataDrawNum == 1 && game.clothDrawDataEndProc) game.clothDrawDataEndProc(game);
}

// The totals on show follow the balance after a spend's reply, whatever it was: a refused one puts back
// what the server holds, a broken one keeps the local change, and the screens show that, not the total from
// before the spend.
void useRedraw(mainclip& game, const CurrencyRow& row) {
  switch (row.currency) {
    case Currency::ShopPoint:
      if ((game.gameMenuNum == 14 || game.gameMenuNum == 16) && game.shopPointSet)
        game.shopPointSet(game, game.gameMenuNum);
      break;
    case Currency::Gold:
      game::topUiSet(game);
      if (game.mapStoreMenuNum == 22 && game.atelierPointSet) game.atelierPointSet(game);
      break;
    default:
      game::topUiSet(game);
  }
}

void useReply(Link& link, const CurrencyRow& row, const Json& reply, const Request& sent) {
  mainclip& game = link.game();
  upgradeSpendAnswered(game, sent, resultOf(reply) == "ok");
  if (resultOf(reply) != "ok") {
    undoRefused(game, row, reply, sent);  // the form carries a spend as a negative amount
    // A purchase's price the server would not take: the purchase waiting on it is not made.
    if ((sent.tag & upgradeSpend) != 0 && !resultOf(reply).empty() && game.shopPurchasePriceRefusedProc)
      game.shopPurchasePriceRefusedProc(game);
  } else {
    if ((sent.tag & upgradeSpend) != 0) game.shopPurchasePriceWaiting = 0;
    totalFromReply(game, row, reply, sent);
    const std::int64_t total = game.*row.balance;
    // The server let the balance go below 0: a gain of the difference, around the wallet, brings it back.
    if (total < 0)
      sendGain(game, row.currency, -total, row.currency == Currency::Brooch ? "브로치마이너스해결" : "", 0,
               0);
  }
  useRedraw(game, row);
}

struct Kinds {
  std::array<CallKind, 5> plus, use, ask;
};

void build(Kinds& out) {
  for (const CurrencyRow& row : rows) {
    const record::Currency& wire = wireOf(row.currency);
    const auto i = static_cast<std::size_t>(row.currency);
    CallKind& plus = out.plus[i];
    plus.endpoint = wire.gain;
    plus.fields = {wire.amount};
    if (!wire.reason.empty()) plus.fields.push_back(wire.reason);
    plus.waitedOn = [&row](const mainclip& game) { return gainWaitedOn(game, row); };
    plus.resendsBroken = true;
    plus.reply = [&row](Link& link, const Json& reply, const Request& sent) {
      gainReply(link, row, reply, sent);
    };
    // Every grant is owed until the server answers it.
    plus.owedFromSend = [amount = wire.amount](const Request& sent) {
      return game::toInt(sentValue(sent, amount)).value_or(0) > 0;
    };
    // A grant whose price the server refused never goes: the purchase is not made.
    plus.cancelled = [&row](Link& link, const Request& sent) {
      mainclip& game = link.game();
      if ((sent.tag & countedHere) != 0) takeBackCounted(game, row, sent);
      if ((sent.tag & purchaseGrantTag) != 0 && game.shopPurchaseGrantsOut > 0) --game.shopPurchaseGrantsOut;
      game::topUiSet(game);
    };
    CallKind& ask = out.ask[i];
    ask.endpoint = wire.gain;
    ask.fields = plus.fields;
    ask.reply = [&row](Link& link, const Json& reply, const Request& sent) {
      if (resultOf(reply) == "ok") totalFromReply(link.game(), row, reply, sent);
      useRedraw(link.game(), row);
    };
    CallKind& use = out.use[i];
    use.endpoint = wire.spend;
    use.fields = {wire.amount};
    use.resendsBroken = true;
    use.owedFromSend = [](const Request& sent) { return (sent.tag & owedPrice) != 0; };
    use.reply = [&row](Link& link, const Json& reply, const Request& sent) {
      useReply(link, row, reply, sent);
    };
    // Whether a broken answer's spend was taken is not known: an upgrade refused meanwhile gives nothing
    // back (the connection error follows, and the next load shows what the server holds).
    use.unusable = [&row](Link& link, const Request& sent) {
      upgradeSpendAnswered(link.game(), sent, false);
      if ((sent.tag & upgradeSpend) != 0) link.game().shopPurchasePriceWaiting = 0;
      useRedraw(link.game(), row);
    };
  }
}

// Built once, on first use.
const Kinds& kinds() {
  static Kinds k;
  static const bool built = (build(k), true);
  (void)built;
  return k;
}

void sendGain(mainclip& game, Currency currency, std::int64_t amount, std::string_view reason, int tag,
              std::int64_t counted) {
  const CallKind& kind = kinds().plus[static_cast<std::size_t>(currency)];
  std::vector<std::string> values{std::to_string(amount)};
  if (kind.fields.size() > 1) values.emplace_back(reason);
  // A purchase's grant bought with an owed price waits for it.
  game.link->send(kind, values, tag,
                  (tag & purchaseGrantTag) != 0 ? game.shopPurchasePriceId : game.grantAfterId, counted);
}

// A purchase that grants several currencies (the point package) is bought whole or not at all: once the
// server refuses one of its gains, each gain of it the server took, before or after, is spent again, and
// the whole price comes back (purchaseGrantAnswered).
void takeBack(mainclip& game, Currency currency, std::int64_t amount) {
  game.*rowOf(currency).balance = record::addWithin(game.*rowOf(currency).balance, -amount);
  game.link->send(kinds().use[static_cast<std::size_t>(currency)], {std::to_string(-amount)}, countedHere, {},
                  -amount);
}

void purchaseGainAnswered(mainclip& game, const CurrencyRow& row, const Json& reply, const Request& sent) {
  if ((sent.tag & purchaseGrantTag) == 0) return;
  if (game.shopPurchaseGrantsOut > 0) --game.shopPurchaseGrantsOut;
  const std::string result = resultOf(reply);
  if (result.empty()) return;  // a broken answer says nothing of what the server did
  if (result != "ok") {
    purchaseGrantsTakeBack(game);
    return;
  }
  const auto amount = game::toInt(sentValue(sent, wireOf(row.currency).amount));
  if (!amount || *amount <= 0) return;
  if (game.shopPurchaseRefusedNum == 1)
    takeBack(game, row.currency, *amount);
  else
    game.shopPurchaseGrantsTaken.emplace_back(static_cast<int>(row.currency), *amount);
}

}  // namespace

void purchaseGrantsTakeBack(mainclip& game) {
  for (const auto& [currency, amount] : std::exchange(game.shopPurchaseGrantsTaken, {}))
    takeBack(game, static_cast<Currency>(currency), amount);
}

void currencyBalanceAsk(mainclip& game, Currency currency) {
  const CallKind& kind = kinds().ask[static_cast<std::size_t>(currency)];
  std::vector<std::string> values{"0"};
  if (kind.fields.size() > 1) values.emplace_back();
  if (game.link) game.link->send(kind, values);
}

std::int64_t& balanceOf(mainclip& game, Currency currency) {
  return game.*rowOf(currency).balance;
}

void zgQuillaModeCurrencyPlus(mainclip& game, Currency currency, std::int64_t amount, std::string_view reason,
                              std::optional<std::int64_t> counted) {
  const int grant = game.shopPurchaseGrantSending == 1 ? purchaseGrantTag : 0;
  if (grant != 0) ++game.shopPurchaseGrantsOut;
  sendGain(game, currency, amount, reason, countedHere | grant, counted.value_or(amount));
}

void zgQuillaModeCurrencyRefund(mainclip& game, Currency currency, std::int64_t amount,
                                std::string_view reason) {
  std::int64_t& balance = game.*rowOf(currency).balance;
  const std::int64_t before = balance;
  balance = record::addWithin(balance, amount);
  sendGain(game, currency, amount, reason, countedHere | purchaseRefundTag, balance - before);
}

void zgQuillaModeCurrencyUse(mainclip& game, Currency currency, std::int64_t negativeAmount) {
  int tag = countedHere;
  if (game.shopUpgradeSpendWaitNum == 1) {
    tag |= upgradeSpend;
    game.shopUpgradeSpendWaitNum = 2;
  }
  if (game.shopPurchasePriceOwedNum == 1) tag |= owedPrice;
  const std::string id = game.link->send(kinds().use[static_cast<std::size_t>(currency)],
                                         {std::to_string(negativeAmount)}, tag, {}, negativeAmount);
  if ((tag & owedPrice) != 0) game.shopPurchasePriceId = id;
}

}  // namespace server
