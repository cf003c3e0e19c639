#include "social/social_wire.h"

#include "game/mainclip.h"
#include "social/mailbox_screen.h"
#include "social/ranking_screen.h"

namespace social {

void socialWire(game::mainclip& game, MailboxScreen& mailbox, RankingScreen& ranking) {
  game.menuMC[mailboxMenuNum] = &mailbox;
  game.menuMC[15] = &ranking;
  addMailboxDialog(game);
}

}  // namespace social
