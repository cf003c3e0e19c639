#include "server/currency.h"

#include <array>
#include <cstdlib>
#include <string>

#include "game/fields.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/top_bar.h"
#include "record/currencies.h"
#include "server/block_save.h"
#include "server/counted.h"
#include "server/link.h"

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

// A request whose amount the game had already counted into its balance (the wallet's).
constexpr int countedHere = 1;

void sendGain(mainclip& game, Currency currency, std::int64_t amount, std::string_view reason, int tag);

// The server refused the call and acted on nothing: the balance goes back to what it holds, so that what
// the player sees is what comes back after a restart.
void undoRefused(mainclip& game, const CurrencyRow& row, const Json& reply, const Request& sent) {
  if ((sent.tag & countedHere) == 0 || resultOf(reply).empty() || resultOf(reply) == "ok") return;
  const std::string_view field = wireOf(row.currency).amount;
  for (const auto& [key, value] : sent.form)
    if (key == field)
      if (auto amount = game::toInt(value)) game.*row.balance -= *amount;
  game::topUiSet(game);
}

void gainReply(Link& link, const CurrencyRow& row, const Json& reply, const Request& sent) {
  mainclip& game = link.game();
  undoRefused(game, row, reply, sent);
  purchaseGrantAnswered(game, reply, sent);
  if (!okReply(link, reply, sent)) return;
  // A reply without its total keeps the local balance.
  if (auto total = replyNumber(reply, wireOf(row.currency).total)) game.*row.balance = *total;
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
  else if (purchaseWaits(game, row))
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
  if (resultOf(reply) != "ok") {
    undoRefused(game, row, reply, sent);  // the form carries a spend as a negative amount
  } else {
    if (auto total = replyNumber(reply, wireOf(row.currency).total)) game.*row.balance = *total;
    const std::int64_t total = game.*row.balance;
    // The server let the balance go below 0: a gain of the difference, around the wallet, brings it back.
    if (total < 0)
      sendGain(game, row.currency, -total, row.currency == Currency::Brooch ? "브로치마이너스해결" : "", 0);
  }
  useRedraw(game, row);
}

struct Kinds {
  std::array<CallKind, 5> plus, use;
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
    CallKind& use = out.use[i];
    use.endpoint = wire.spend;
    use.fields = {wire.amount};
    use.resendsBroken = true;
    use.reply = [&row](Link& link, const Json& reply, const Request& sent) {
      useReply(link, row, reply, sent);
    };
    use.unusable = [&row](Link& link, const Request&) { useRedraw(link.game(), row); };
  }
}

// Built once, on first use.
const Kinds& kinds() {
  static Kinds k;
  static const bool built = (build(k), true);
  (void)built;
  return k;
}

void sendGain(mainclip& game, Currency currency, std::int64_t amount, std::string_view reason, int tag) {
  const CallKind& kind = kinds().plus[static_cast<std::size_t>(currency)];
  std::vector<std::string> values{std::to_string(amount)};
  if (kind.fields.size() > 1) values.emplace_back(reason);
  game.link->send(kind, values, tag);
}

}  // namespace

std::int64_t& balanceOf(mainclip& game, Currency currency) {
  return game.*rowOf(currency).balance;
}

void zgQuillaModeCurrencyPlus(mainclip& game, Currency currency, std::int64_t amount,
                              std::string_view reason) {
  const int grant = game.shopPurchaseGrantSending == 1 ? purchaseGrantTag : 0;
  sendGain(game, currency, amount, reason, countedHere | grant);
}

void zgQuillaModeCurrencyRefund(mainclip& game, Currency currency, std::int64_t amount,
                                std::string_view reason) {
  game.*rowOf(currency).balance += amount;
  sendGain(game, currency, amount, reason, countedHere | purchaseRefundTag);
}

void zgQuillaModeCurrencyUse(mainclip& game, Currency currency, std::int64_t negativeAmount) {
  game.link->send(kinds().use[static_cast<std::size_t>(currency)], {std::to_string(negativeAmount)},
                  countedHere);
}

}  // namespace server
