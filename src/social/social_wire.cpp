#include "social/social_wire.h"

#include "game/fields.h"
#include "game/mainclip.h"
#include "social/mailbox_screen.h"
#include "social/ranking_screen.h"

namespace social {

void socialWire(game::mainclip& game, MailboxScreen& mailbox, RankingScreen& ranking) {
  game.menuMC[mailboxMenuNum] = &mailbox;
  game.menuMC[15] = &ranking;
  addMailboxDialog(game);
  game.fields->bind("mailboxReceiveTypNum", game.mailboxReceiveTypNum);
  game.fields->bind("mailboxReceiveSubTypNum", game.mailboxReceiveSubTypNum);
  game.fields->bind("mailboxReceiveNum", game.mailboxReceiveNum);
  game.fields->bind("mailboxReceiveName", game.mailboxReceiveName);
  // The list's reply goes to the mailbox first (it drops the mails already received), then to the map.
  game.mailboxListSet = [&mailbox, mark = game.mailboxListSet](game::mainclip& g) {
    mailbox.mailboxListSet();
    if (mark) mark(g);
  };
}

}  // namespace social
