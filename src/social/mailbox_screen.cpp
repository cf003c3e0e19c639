#include "social/mailbox_screen.h"

#include "game/mainclip.h"
#include "game/shell.h"
#include "game/sound.h"
#include "stage/clip.h"
#include "stage/library.h"

namespace social {

MailboxScreen::MailboxScreen(game::mainclip& g) : game(g) {
  clip_ = g.art.create("menuclip12", "menuMC12");
  clip_->child("btn_map").onPress([this](stage::PointerEvent&) { btnMap(); });
}

MailboxScreen::~MailboxScreen() = default;

bool MailboxScreen::loading() const {
  return clip_->child("mc_textdataload").visible();
}

void MailboxScreen::open(game::mainclip&) {
  mailboxInitSet();
}
void MailboxScreen::leave(game::mainclip&) {
  mailboxOutSet();
}

bool MailboxScreen::backOverMap(game::mainclip& g) {
  game::focus0(g);
  if (loading()) return true;
  mailboxOutSet();
  game::menuProc(g, 1);
  return true;
}

void MailboxScreen::mailboxInitSet() {
  clip_->child("mc_textdataload").setVisible(false);
}
void MailboxScreen::mailboxOutSet() {}
void MailboxScreen::mailboxClipViewProc() {}
void MailboxScreen::mailboxItemAllReceive() {}
void MailboxScreen::mailboxItemAllReceiveInfoSet() {}
void MailboxScreen::mcMailboxviewclipDownProc(int) {}
void MailboxScreen::mcMailboxviewclipUpProc(int) {}
void MailboxScreen::mailboxLoadFailed() {
  clip_->child("mc_textdataload").setVisible(false);
}

void MailboxScreen::btnMap() {
  game::focus0(game);
  if (loading()) return;
  game::menuProc(game, 1);
  game::gameEffectSound(game, 7);
}

}  // namespace social
