// "mailboxreceive": the mail just received, its picture and reward line; OK (or the back key) opens the
// mailbox's list again.
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "social/mailbox_screen.h"
#include "stage/clip.h"

namespace social {

namespace {

using game::mainclip;

void reopenMailbox(mainclip& game) {
  game::messageMCClose(game);
  if (auto* s = dynamic_cast<MailboxScreen*>(game.menuMC[mailboxMenuNum]);
      s && game.gameMenuNum == mailboxMenuNum)
    s->mailboxInitSet();
}

}  // namespace

void addMailboxDialog(mainclip& game) {
  game.messageMC->add({"mailboxreceive",
                       [](mainclip& g, stage::Clip& h) {
                         game::armDialogButton(g, h.child("btn_yes23"), [&g] { reopenMailbox(g); });
                         mailPictureSet(h.child("mc_dp23"), std::to_string(g.mailboxReceiveTypNum),
                                        std::to_string(g.mailboxReceiveSubTypNum));
                         h.child("txt_name23").setText(g.mailboxReceiveName);
                         game::gameEffectSound(g, 41);
                       },
                       reopenMailbox});
}

}  // namespace social
