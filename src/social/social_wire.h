// Hands the mailbox and the rankings to the router, the mail list's reply and the pop-up host.
#pragma once

namespace game {
struct mainclip;
}

namespace social {

class MailboxScreen;
class RankingScreen;

void socialWire(game::mainclip& game, MailboxScreen& mailbox, RankingScreen& ranking);

}  // namespace social
