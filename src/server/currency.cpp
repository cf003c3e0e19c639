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
  return row.gainFollowUp != GainFollowUp::CountOrPurchaseNotOverseas || game.gameMenuNum != 7;
}

bool gainWaitedOn(const mainclip& game, const CurrencyRow& row) {
  if (row.gainFollowUp == GainFollowUp::None) return false;
  return purchaseWaits(game, row) || (row.drawWaits && game.dataDrawNum == 1);
}

void gainReply(Link& link, const CurrencyRow& row, const Json& reply, const Request& sent) {
  mainclip& game = link.game();
  if (resultOf(reply) != "ok") {
    // The server refused the gain (for good: a re-send of the request gets the same answer), so the
    // wallet's grant is taken back and the device shows what the server holds; a wait ends as before.
    game.*row.balance -= game::toInt(sentValue(sent, wireOf(row.currency).amount)).value_or(0);
    if (row.currency != Currency::ShopPoint) game::topUiSet(game);
    unusableReply(link, sent);
    return;
  }
  // A reply without its total keeps the local balance.
  if (auto total = replyNumber(reply, wireOf(row.currency).total)) game.*row.balance = *total;
  if (row.gainFollowUp == GainFollowUp::None) {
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

void useReply(Link& link, const CurrencyRow& row, const Json& reply) {
  mainclip& game = link.game();
  if (resultOf(reply) != "ok") return;
  if (auto total = replyNumber(reply, wireOf(row.currency).total)) game.*row.balance = *total;
  const std::int64_t total = game.*row.balance;
  // The server let the balance go below 0: a gain of the difference, around the wallet, brings it back.
  if (total < 0)
    zgQuillaModeCurrencyPlus(game, row.currency, -total,
                             row.currency == Currency::Brooch ? "브로치마이너스해결" : "");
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
    plus.reply = [&row](Link& link, const Json& reply, const Request& sent) {
      gainReply(link, row, reply, sent);
    };
    CallKind& use = out.use[i];
    use.endpoint = wire.spend;
    use.fields = {wire.amount};
    use.reply = [&row](Link& link, const Json& reply, const Request&) { useReply(link, row, reply); };
  }
}

// Built once, on first use.
const Kinds& kinds() {
  static Kinds k;
  static const bool built = (build(k), true);
  (void)built;
  return k;
}

}  // namespace

std::int64_t& balanceOf(mainclip& game, Currency currency) {
  return game.*rowOf(currency).balance;
}

void zgQuillaModeCurrencyPlus(mainclip& game, Currency currency, std::int64_t amount,
                              std::string_view reason) {
  const CallKind& kind = kinds().plus[static_cast<std::size_t>(currency)];
  std::vector<std::string> values{std::to_string(amount)};
  if (kind.fields.size() > 1) values.emplace_back(reason);
  game.link->send(kind, values);
}

void zgQuillaModeCurrencyUse(mainclip& game, Currency currency, std::int64_t negativeAmount) {
  game.link->send(kinds().use[static_cast<std::size_t>(currency)], {std::to_string(negativeAmount)});
}

}  // namespace server
