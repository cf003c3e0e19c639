// The mailbox's own calls and rules: a mail's reward line and grant by its type and sub type, and the
// list load and the delete of a received mail.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {
struct mainclip;
struct MailReceiveState;
}  // namespace game
namespace stage {
class Words;
}

namespace social {

// One mail as the list reply gave it.
struct Mail {
  std::string sn, typ, subTyp, amount, title;
};

// The mail at position i of the cache (the length of the type list is the count).
Mail cachedMail(const game::mainclip& game, std::size_t i);
// A whole decimal number, or nothing.
std::optional<std::int64_t> mailNumber(std::string_view text);
// The reward line of a mail in `language`; "" for a type and sub type that have none.
std::string mailRewardText(const stage::Words& words, const std::string& language, const Mail& mail);
// The mail's title in `language`: the titles the game itself sends (the delivery all-clear's gifts, Korean on
// the server) as the reader's language words them, any other as it stands.
std::string mailTitleText(const stage::Words& words, const std::string& language, const Mail& mail);
// What "mailboxreceive" shows of this mail: its type, sub type, amount and reward line.
game::MailReceiveState mailReceipt(const game::mainclip& game, const Mail& mail);
// Grants the mail's reward by its type (the brooch reason names the way it was received); nothing for a
// type, sub type or amount that is not one of the table's.
void mailRewardGrant(game::mainclip& game, const Mail& mail, std::string_view broochReason);
// zgQuillaModeGiftboxDataLoad (func_No39) as the mailbox sends it: the cache is replaced as for every list
// load (mailboxListSet), and a reply it cannot use frees the waiting screen (mailboxLoadFailed).
void zgQuillaModeGiftboxDataLoad(game::mainclip& game);
// zgQuillaModeGiftboxDeleteSave (func_No41): `ud`, then the serial as `mn`, with its request id. The reply
// goes to the mailbox screen (mailDeleteAnswered).
void zgQuillaModeGiftboxDeleteSave(game::mainclip& game, const std::string& serial);
// One mail taken: its delete and its reward, owed together from one write of the device's store; the
// reward's currencies go only once the server has answered the delete (a refusal for good leaves the mail
// to be deleted again, as the mailbox does), so that the mail is had once, here or on whichever phone the
// boutique is on, or is still there to take.
void mailTake(game::mainclip& game, const Mail& mail, std::string_view broochReason);

}  // namespace social
