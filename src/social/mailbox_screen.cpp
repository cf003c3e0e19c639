// The mailbox screen: its set-up and leaving, the list drawn from the cache (with tutorial 15's demo mail
// in front while it shows), the list's drag, the receipt of one mail and of all of them, and what the
// list's and the deletes' replies do to it.
#include "social/mailbox_screen.h"

#include <algorithm>
#include <cmath>

#include "game/fields.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "platform/store.h"
#include "rules/wallet.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"
#include "stage/text.h"

namespace social {

namespace {

using stage::Clip;

// How far the failure note rises from the screen's foot into the empty card.
constexpr double mailboxFailedNoteRise = -168;

constexpr double listX = 11, listY = 64;
constexpr double tapDistance = 6;
constexpr int tutorialMailbox = 15;
constexpr std::int64_t demoMailGold = 500;
constexpr const char* oneReason = "우편함";
constexpr const char* allReason = "우편함한번에받기";
constexpr const char* refusedDeletesKey = "mailboxRefusedDeletes";

// The demo mail that tutorial 15 shows: Aunt Margot's gold, never on the server.
const Mail demoMail{"", "1", "4", "500", "Thank you!"};

}  // namespace

void mailPictureSet(Clip& dp, const std::string& typ, const std::string& subTyp) {
  const std::string own = "dp" + typ + "_" + subTyp;
  const std::string first = "dp" + typ + "_1";
  dp.gotoAndStop(dp.hasLabel(own) ? own : dp.hasLabel(first) ? first : std::string("dp0_0"));
}

MailboxScreen::MailboxScreen(game::mainclip& g) : game(g) {
  clip_ = g.art.create("menuclip12", "menuMC12");
  Clip& s = *clip_;
  s.child("mc_mailboxclip").setPos(listX, listY);
  s.child("mc_mailboxclip").setMask(&s.child("mc_mailboxmask"));
  game::armButton(s.child("btn_map"), [this] { btnMap(); });
  game::armButton(s.child("btn_okall"), [this] { mailboxItemAllReceive(); });
  for (int r = 1; r <= mailboxViewMaxNum; ++r) {
    Clip& ok = row(r).child("btn_ok");
    ok.onPress([this, r](stage::PointerEvent&) { mcMailboxviewclipDownProc(r); });
    ok.onRelease([this, r](stage::PointerEvent&) { mcMailboxviewclipUpProc(r); });
  }
  Clip& interval = s.child("mc_receiveallinterval");
  interval.setFrameScript(25, [this] { mailboxItemAllReceiveInfoSet(); });
  g.fields->bind("menuMC12.mailboxLength", mailboxLength);
  g.fields->bind("menuMC12.isClickNum", isClickNum);
  g.fields->bind("menuMC12.currentMailboxBtnNum", currentMailboxBtnNum);
}

MailboxScreen::~MailboxScreen() = default;

Clip& MailboxScreen::row(int r) {
  return clip_->at("mc_mailboxclip.mc_mailboxviewclip" + std::to_string(r));
}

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
  Clip& s = *clip_;
  game::languageFrame(game, s.at("btn_okall.mc_textclip"));
  s.child("btn_okall").setVisible(false);
  s.child("txt_note").setText("");
  for (int r = 1; r <= mailboxViewMaxNum; ++r) row(r).setVisible(false);
  s.child("mc_empty").setVisible(false);
  s.child("mc_failed").setVisible(false);
  s.child("txt_note").setY(0);
  if (game.mailboxSNArray.empty()) {
    s.child("mc_textdataload").setVisible(true);
    zgQuillaModeGiftboxDataLoad(game);
  } else {
    s.child("mc_textdataload").setVisible(false);
    mailboxClipViewProc();
  }
  dragStart();
  if (game.tutorialDataInfoArray.size() >= tutorialMailbox &&
      game.tutorialDataInfoArray[tutorialMailbox - 1] == 0 && game.isTutorialModeNum == 0 && game.tutoMCOpen)
    game.tutoMCOpen(game, tutorialMailbox);
}

// Leaving ends the drag; a demo mail still shown goes with the tutorial that showed it.
void MailboxScreen::mailboxOutSet() {
  dragStop();
  demoMail_ = false;
}

std::optional<Mail> MailboxScreen::rowMail(int r) const {
  if (demoMail_) {
    if (r == 1) return demoMail;
    --r;
  }
  const std::size_t i = static_cast<std::size_t>(r - 1);
  if (r < 1 || i >= game.mailboxTypArray.size()) return std::nullopt;
  return cachedMail(game, i);
}

void MailboxScreen::mailboxClipViewProc() {
  const int cached = static_cast<int>(game.mailboxTypArray.size()) + (demoMail_ ? 1 : 0);
  mailboxLength = std::min(cached, mailboxViewMaxNum);
  for (int r = 1; r <= mailboxViewMaxNum; ++r) {
    row(r).child("btn_ok").gotoAndStop(1);
    row(r).setVisible(false);
  }
  const stage::Words& words = game.stage.words();
  int shown = 0;
  for (int r = 1; r <= mailboxLength; ++r) {
    const auto mail = rowMail(r);
    if (!mail) continue;
    Clip& view = row(r);
    view.setVisible(true);
    // A mail whose delete went out stays on its row, received, until the next list leaves it out.
    const bool sent = !mail->sn.empty() && deletedSerials.contains(mail->sn);
    view.child("btn_ok").gotoAndStop(sent ? 2 : 1);
    game::languageFrame(game, view.at("btn_ok.mc_textclip"));
    mailPictureSet(view.child("mc_dp"), mail->typ, mail->subTyp);
    view.child("txt_name").setText(mailRewardText(words, game.gameLanguage, *mail));
    view.child("txt_exp").setText(mailTitleText(words, game.gameLanguage, *mail));
    ++shown;
  }
  if (shown > 1) clip_->child("btn_okall").setVisible(true);
  if (shown > 0) isClickNum = 0;
  clip_->child("mc_empty").setVisible(shown == 0 && !loading());
  clip_->child("mc_failed").setVisible(false);
  clip_->child("txt_note").setY(0);
  // The list keeps its place, within what the rows now allow.
  Clip& list = clip_->child("mc_mailboxclip");
  list.setPos(listX, std::clamp(list.y(), listY - dragDepth(), listY));
}

double MailboxScreen::dragDepth() const {
  if (mailboxLength <= 5) return 0;
  return mailboxLength <= 10 ? 362 : 722;
}

void MailboxScreen::dragStart() {
  if (dragListening_) return;
  dragListening_ = true;
  Clip& list = clip_->child("mc_mailboxclip");
  list.onPress([this, &list](stage::PointerEvent& e) {
    if (loading()) return;
    mailboxOldYPos = list.y();
    const stage::Rect bounds{listX, listY - dragDepth(), 0, dragDepth()};
    list.startDrag(e.stagePos, &bounds);
  });
  auto drop = [&list](stage::PointerEvent&) { list.stopDrag(); };
  list.onRelease(drop);
  list.onReleaseOutside(drop);
}

void MailboxScreen::dragStop() {
  if (!dragListening_) return;
  dragListening_ = false;
  Clip& list = clip_->child("mc_mailboxclip");
  list.stopDrag();
  list.on(stage::Pointer::Press, nullptr);
  list.on(stage::Pointer::Release, nullptr);
  list.on(stage::Pointer::ReleaseOutside, nullptr);
}

void MailboxScreen::mcMailboxviewclipDownProc(int r) {
  game::focus0(game);
  if (!loading()) currentMailboxBtnNum = r;
}

void MailboxScreen::mcMailboxviewclipUpProc(int r) {
  game::focus0(game);
  const double moved = std::abs(mailboxOldYPos - clip_->child("mc_mailboxclip").y());
  if (loading() || moved >= tapDistance || currentMailboxBtnNum != r || isClickNum != 0) return;
  const auto mail = rowMail(r);
  // The demo mail is the tutorial's own: its window turns the page, the row gives nothing.
  if (!mail || (demoMail_ && r == 1)) return;
  if (mail->sn.empty() || deletedSerials.contains(mail->sn)) return;
  isClickNum = 1;
  row(r).child("btn_ok").gotoAndStop(2);
  game::languageFrame(game, row(r).at("btn_ok.mc_textclip"));
  receive(*mail, oneReason);
  dragStop();
  game::gameEffectSound(game, 6);
}

// Granting one mail: its receipt is kept for its pop-up, the delete goes first and the reward's currencies
// after its "ok"; both are in the device's store before either goes (mailTake).
void MailboxScreen::receive(const Mail& mail, const char* broochReason) {
  const game::MailReceiveState receipt = mailReceipt(game, mail);
  static_cast<game::MailReceiveState&>(game) = receipt;
  receipts_[mail.sn] = receipt;
  deletedSerials.insert(mail.sn);
  // Kept before it goes, like a refused one, so that after a kill the mail is left out and deleted again
  // rather than taken twice; the delete and its reward are owed (server/owed_calls.h).
  keepRefusedDelete(mail.sn, true);
  deletesOut_.insert(mail.sn);
  mailTake(game, mail, broochReason);
}

std::vector<std::string> MailboxScreen::refusedDeletes() const {
  const auto kept = game.zgQuillaModeData.get(refusedDeletesKey);
  const auto* list = kept ? std::get_if<std::vector<std::string>>(&*kept) : nullptr;
  return list ? *list : std::vector<std::string>{};
}

void MailboxScreen::keepRefusedDelete(const std::string& serial, bool refused) {
  if (serial.empty()) return;
  std::vector<std::string> kept = refusedDeletes();
  const auto it = std::find(kept.begin(), kept.end(), serial);
  if (refused == (it != kept.end())) return;
  if (refused)
    kept.push_back(serial);
  else
    kept.erase(it);
  game.zgQuillaModeData.set(refusedDeletesKey, kept);
}

// A fresh list: a granted mail whose delete was refused, here or in an earlier run, is deleted again and
// left out; a kept serial that the list no longer holds is gone from the server and forgotten.
void MailboxScreen::resendRefusedDeletes() {
  const std::vector<std::string> kept = refusedDeletes();
  if (kept.empty()) return;
  std::vector<std::string> still;
  for (const std::string& sn : kept) {
    if (std::find(game.mailboxSNArray.begin(), game.mailboxSNArray.end(), sn) == game.mailboxSNArray.end())
      continue;
    still.push_back(sn);
    deletedSerials.insert(sn);
    if (deletesOut_.insert(sn).second) zgQuillaModeGiftboxDeleteSave(game, sn);
  }
  if (still != kept) game.zgQuillaModeData.set(refusedDeletesKey, still);
}

void MailboxScreen::mailboxItemAllReceive() {
  game::focus0(game);
  if (loading()) return;
  clip_->child("mc_textdataload").setVisible(true);
  clip_->child("txt_note").setText("");
  clip_->child("mc_receiveallinterval").gotoAndPlay(2);
  game::gameEffectSound(game, 7);
}

void MailboxScreen::mailboxItemAllReceiveInfoSet() {
  auto& count = game.mailboxTypArray;
  // From the last mail to the first; one whose delete already went out is passed over.
  while (!count.empty() && deletedSerials.contains(cachedMail(game, count.size() - 1).sn)) count.pop_back();
  if (!count.empty()) {
    const Mail mail = cachedMail(game, count.size() - 1);
    if (!mail.sn.empty()) receive(mail, allReason);
    count.pop_back();
  }
  while (!count.empty() && deletedSerials.contains(cachedMail(game, count.size() - 1).sn)) count.pop_back();
  if (!count.empty()) {
    clip_->child("mc_receiveallinterval").gotoAndPlay(2);
  } else {
    clip_->child("mc_receiveallinterval").gotoAndStop(1);
    // With no delete left to answer, no list will come to lift the overlay.
    if (receipts_.empty()) freeScreen();
  }
}

// The cache never holds again a mail whose delete was sent.
void MailboxScreen::dropSentMails() {
  std::vector<std::string>* lists[] = {&game.mailboxSNArray, &game.mailboxTypArray, &game.mailboxSubTypArray,
                                       &game.mailboxNumArray, &game.mailboxMessageArray};
  for (std::size_t i = game.mailboxSNArray.size(); i-- > 0;)
    if (deletedSerials.contains(game.mailboxSNArray[i]))
      for (auto* l : lists)
        if (i < l->size()) l->erase(l->begin() + static_cast<std::ptrdiff_t>(i));
}

void MailboxScreen::mailboxListSet() {
  resendRefusedDeletes();
  dropSentMails();
  if (game.gameMenuNum != mailboxMenuNum || game.menuMC[mailboxMenuNum] != this) return;
  clip_->child("mc_textdataload").setVisible(false);
  mailboxClipViewProc();
}

void MailboxScreen::freeScreen() {
  clip_->child("mc_textdataload").setVisible(false);
  isClickNum = 0;
  mailboxClipViewProc();
  dragStart();
}

void MailboxScreen::mailboxLoadFailed() {
  if (game.gameMenuNum != mailboxMenuNum || game.menuMC[mailboxMenuNum] != this) return;
  freeScreen();
  // Nothing loaded is not an empty mailbox: the note says why no mail shows.
  if (game.mailboxSNArray.empty()) {
    // With no list the note takes the card's middle, under a sad cloud, rather than its foot.
    clip_->child("mc_empty").setVisible(false);
    clip_->child("mc_failed").setVisible(true);
    clip_->child("txt_note").setY(mailboxFailedNoteRise);
  }
  clip_->child("txt_note").setText(game.stage.words().get("mailbox.loadfailed", game.gameLanguage));
}

void MailboxScreen::mailDeleteAnswered(const std::string& serial, bool ok) {
  deletesOut_.erase(serial);
  keepRefusedDelete(serial, !ok);
  auto it = receipts_.find(serial);
  // The repeat of a delete refused before: its mail's receipt was shown, or the refusal freed the screen.
  if (it == receipts_.end()) {
    dropSentMails();
    return;
  }
  if (ok) {
    static_cast<game::MailReceiveState&>(game) = it->second;
    receipts_.erase(it);
    game::messageMCOpen(game, "mailboxreceive");
    zgQuillaModeGiftboxDataLoad(game);
    return;
  }
  receipts_.erase(it);
  // No list follows a refused delete: the mail leaves the rows now, its reward granted.
  dropSentMails();
  if (game.gameMenuNum == mailboxMenuNum && game.menuMC[mailboxMenuNum] == this) freeScreen();
}

void MailboxScreen::tutorialDemoMailSet() {
  demoMail_ = true;
  mailboxClipViewProc();
}

void MailboxScreen::tutorialDemoMailTake() {
  if (!demoMail_) return;
  demoMail_ = false;
  rules::goldPlusProc(game, demoMailGold);
  mailboxClipViewProc();
}

void MailboxScreen::btnMap() {
  game::focus0(game);
  if (loading()) return;
  mailboxOutSet();
  game::menuProc(game, 1);
  game::gameEffectSound(game, 7);
}

}  // namespace social
