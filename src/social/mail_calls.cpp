/*
 * Loads the mailbox list, deletes mails and pays out what they hold. Mails arrive as text, kept in
 * parallel lists on the game; cachedMail gathers one from them, and the text and grant functions
 * read its numbers through mailNumber. Taking a mail sends its delete first and then grants the
 * reward tied to that request. Server answers go to the mailbox screen, when there is one.
 */
#include "social/mail_calls.h"

#include <charconv>

#include "game/mainclip.h"
#include "rules/grant.h"
#include "rules/levels.h"
#include "rules/shop_purchase.h"
#include "rules/wallet.h"
#include "server/board_loads.h"
#include "server/link.h"
#include "social/mailbox_screen.h"
#include "stage/stage.h"
#include "stage/text.h"

namespace social {

namespace {

// Values of a mail's typ. Any other value has no reward text and pays nothing.
constexpr int currencyMail = 1, itemMail = 2, expMail = 3, packageMail = 100;

// The delivery package: the same for every board.
constexpr std::int64_t packageGold = 300, packagePassion = 10, packageLuck = 10, packageShopPoints = 10;

// Null when the mailbox has no screen in its slot, so an answer that arrives then is dropped by
// the callers' tests.
MailboxScreen* mailboxScreen(game::mainclip& game) {
  return dynamic_cast<MailboxScreen*>(game.menuMC[mailboxMenuNum]);
}

// The serial a delete carried: its own, also on a re-send.
std::string serialOf(const server::Request& sent) {
  // Read from the request itself, so the answer is matched to the mail it was sent for, whatever
  // the player has done since.
  for (const auto& [k, v] : sent.form)
    if (k == "mn") return v;
  return "";
}

const server::CallKind giftboxDataLoad{
    .endpoint = "func_No39",
    .fields = {},
    .reply =
        [](server::Link& link, const server::Json& reply, const server::Request&) {
          game::mainclip& game = link.game();
          // A reply can be readable and still hold no usable list; that counts as a failed load,
          // just like an unusable reply.
          if (server::giftboxListReplace(game, reply)) {
            // The hook may be unset, in which case the new list is stored without a redraw from
            // here.
            if (game.mailboxListSet) game.mailboxListSet(game);
          } else if (MailboxScreen* s = mailboxScreen(game)) {
            s->mailboxLoadFailed();
          }
        },
    .unusable =
        [](server::Link& link, const server::Request&) {
          if (MailboxScreen* s = mailboxScreen(link.game())) s->mailboxLoadFailed();
        },
};

// The one value given to send fills "mn", the mail's serial, which serialOf later reads back.
const server::CallKind giftboxDeleteSave{
    .endpoint = "func_No41",
    .fields = {"mn"},
    .reply =
        [](server::Link& link, const server::Json& reply, const server::Request& sent) {
          // Only the exact result "ok" counts as deleted; any other answer is reported as a
          // failure.
          if (MailboxScreen* s = mailboxScreen(link.game()))
            s->mailDeleteAnswered(serialOf(sent), server::resultOf(reply) == "ok");
        },
    .unusable =
        [](server::Link& link, const server::Request& sent) {
          if (MailboxScreen* s = mailboxScreen(link.game())) s->mailDeleteAnswered(serialOf(sent), false);
        },
    // The delete is owed with the reward it gives (mailTake), which goes once it is answered: a delete
    // refused for good leaves the mail to be deleted again, its reward had.
    .owedFromSend = [](const server::Request&) { return true; },
    .releasesOnRefusal = true,
};

// An index past the end gives an empty string, so lists of uneven length can be read together.
std::string at(const std::vector<std::string>& list, std::size_t i) {
  return i < list.size() ? list[i] : std::string();
}

}  // namespace

// Entry i of the five lists makes up one mail. An index beyond them all gives a mail of empty
// strings, for which mailRewardGrant pays nothing.
Mail cachedMail(const game::mainclip& g, std::size_t i) {
  return {at(g.mailboxSNArray, i), at(g.mailboxTypArray, i), at(g.mailboxSubTypArray, i),
          at(g.mailboxNumArray, i), at(g.mailboxMessageArray, i)};
}

// Takes the whole text or nothing: "12" gives 12 and "-5" gives -5, while "", "12a", " 12", "+5"
// and a number too big for 64 bits give no value. Callers can so tell a real 0 from unreadable
// text.
std::optional<std::int64_t> mailNumber(std::string_view text) {
  std::int64_t v = 0;
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, v);
  // from_chars stops at the first character that is not a digit without reporting an error, so the
  // end position has to be checked too.
  if (ec != std::errc() || p != end || text.empty()) return std::nullopt;
  return v;
}

// The mail carries its title in Korean. If it equals the Korean wording of one of these two
// entries, the entry is shown in the player's language; any other title is shown as it came.
std::string mailTitleText(const stage::Words& words, const std::string& language, const Mail& mail) {
  for (std::string_view key : {"deliveryclear.gift.overseas", "deliveryclear.gift.express"})
    if (const stage::Words::Entry* e = words.find(key); e && e->ko == mail.title)
      return words.get(key, language);
  return mail.title;
}

std::string mailRewardText(const stage::Words& words, const std::string& language, const Mail& mail) {
  const auto typ = mailNumber(mail.typ);
  // The package comes before the other checks because its text needs neither a sub type nor an
  // amount.
  if (typ == packageMail) return words.get("mailbox.reward.100", language);
  const auto sub = mailNumber(mail.subTyp);
  const auto amount = mailNumber(mail.amount);
  if (!typ || !sub || !amount) return "";
  // Only these pairs have a wording: typ 1 with sub type 3 looks up "mailbox.reward.1.3", while
  // typ 1 with sub type 6 gives an empty text.
  const bool named = (*typ == currencyMail && *sub >= 1 && *sub <= 5) ||
                     (*typ == itemMail && *sub >= 1 && *sub <= 8) || (*typ == expMail && *sub == 1);
  if (!named) return "";
  return words.get("mailbox.reward." + std::to_string(*typ) + "." + std::to_string(*sub), language, *amount);
}

// Only describes the mail and pays nothing. Unreadable numbers become 0.
game::MailReceiveState mailReceipt(const game::mainclip& game, const Mail& mail) {
  game::MailReceiveState r;
  r.mailboxReceiveTypNum = static_cast<int>(mailNumber(mail.typ).value_or(0));
  r.mailboxReceiveSubTypNum = static_cast<int>(mailNumber(mail.subTyp).value_or(0));
  r.mailboxReceiveNum = mailNumber(mail.amount).value_or(0);
  r.mailboxReceiveName = mailRewardText(game.stage.words(), game.gameLanguage, mail);
  return r;
}

// Pays nothing when a number it needs is missing or out of range. The reason text is used for
// currency mails alone.
void mailRewardGrant(game::mainclip& game, const Mail& mail, std::string_view broochReason) {
  const auto typ = mailNumber(mail.typ);
  // An unreadable typ is an empty optional and never equals the package's number. The package pays
  // its fixed sums whatever amount the mail states.
  if (typ == packageMail) {
    rules::goldPlusProc(game, packageGold);
    rules::passionPlusProc(game, packagePassion);
    rules::luckPlusProc(game, packageLuck);
    rules::shopPointPlusProc(game, packageShopPoints);
    return;
  }
  const auto amount = mailNumber(mail.amount);
  // A negative amount would take from the player; a mail only ever gives.
  if (!typ || !amount || *amount < 0) return;
  // Experience is paid before the sub type is looked at, so it does not depend on one.
  if (*typ == expMail) {
    rules::expPlusProc(game, *amount);
    return;
  }
  const auto sub = mailNumber(mail.subTyp);
  if (!sub) return;
  // The currency sub types are the reward codes: 1 brooch, 2 passion, 3 luck, 4 gold, 5 shop points.
  if (*typ == currencyMail) {
    // The range is checked before the cast, so the number becomes one of the listed reward kinds
    // and nothing outside them.
    if (*sub >= 1 && *sub <= static_cast<std::int64_t>(data::RewardKind::ShopPoint))
      rules::grantPay(game, data::grantOf(static_cast<data::RewardKind>(*sub), *amount), broochReason);
  } else if (*typ == itemMail && *sub >= 1 &&
             static_cast<std::size_t>(*sub) <= game.shopItemHoldInfoArray.size()) {
    // Item sub types count from 1 up to the number of item slots the player's data has, so
    // narrowing to int comes after that bound is checked.
    rules::shopItemPlusProc(game, static_cast<int>(*sub), *amount);
  }
}

void zgQuillaModeGiftboxDataLoad(game::mainclip& game) {
  if (game.link) game.link->send(giftboxDataLoad, {});
}

// Deletes without paying; mailTake is the call that does both.
void zgQuillaModeGiftboxDeleteSave(game::mainclip& game, const std::string& serial) {
  if (game.link) game.link->send(giftboxDeleteSave, {serial});
}

// Without a link it returns before paying, since the mail could not be deleted and could be taken
// again. The guard object lives to the end of the function, so the delete and whatever the grant
// sends fall within it.
void mailTake(game::mainclip& game, const Mail& mail, std::string_view broochReason) {
  if (!game.link) return;
  const server::SentTogether together(game.link);
  // The delete goes first because the grant needs its id: grantAfterId must be set while
  // mailRewardGrant runs, to tie the reward to this delete.
  game.grantAfterId = game.link->send(giftboxDeleteSave, {mail.sn}, 0);
  mailRewardGrant(game, mail, broochReason);
  // Cleared at once, so a later grant that has nothing to do with this mail does not carry its id.
  game.grantAfterId.clear();
}

}  // namespace social
