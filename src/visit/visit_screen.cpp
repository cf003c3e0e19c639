/*
 * Runs the frame of a visit: it builds the menu clip, starts a load, and clears the room before
 * another boutique or on the way out. A load raises the overlay mc_textdataload, whose visibility
 * is itself the busy flag: while it shows, the menu buttons and the back key start nothing. A good
 * reply goes through gotoStoreInitSet and has the overlay hidden after the set-up, while
 * gotoStoreLoadFailed ends the wait itself.
 */
#include "visit/visit_screen.h"

#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"
#include "visit/visit_calls.h"
#include "widgets/customer_bubbles.h"

namespace visit {

namespace {

constexpr int visitTrack = 2;
constexpr int visitTutorial = 14;

}  // namespace

VisitScreen::VisitScreen(game::mainclip& g) : game(g) {
  clip_ = g.art.create("menuclip11", "menuMC11");
  game::armReleaseButton(clip_->child("btn_move1"), [this] { mcMenuProc(1); });
  game::armButton(clip_->child("btn_move3"), [this] { mcMenuProc(3); });
  for (int k = 1; k <= receiveClipMaxNum; ++k)
    store().child("mc_receiveclip" + std::to_string(k)).onPress([this, k](stage::PointerEvent&) {
      mcReceiveclip(k);
    });
  // Until the first boutique arrives the room waiting under the loading sign is the smallest one.
  roomPlaceSet(1);
  guideCardHook = std::make_unique<stage::FrameHook>(g.stage, [this] {
    clip_->child("mc_guidecard").setVisible(!clip_->child("txt_guide").text().empty());
  });
  customerBubbles = std::make_unique<widgets::CustomerBubbleLayer>(store());
}

// Defined here because the header only forward-declares the types its unique_ptr members own, and
// deleting them needs the full types.
VisitScreen::~VisitScreen() = default;

stage::Clip& VisitScreen::store() {
  return clip_->child("mc_storeclip");
}

bool VisitScreen::loading() const {
  return clip_->child("mc_textdataload").visible();
}

void VisitScreen::loadingHide() {
  clip_->child("mc_textdataload").setVisible(false);
}

void VisitScreen::open(game::mainclip&) {
  gameLanguageGotoStoreSet();
  if (game.mc_topui) game.mc_topui->setVisible(false);
  gotoStoreDataLoad(1, "");
}

void VisitScreen::leave(game::mainclip&) {
  gotoStoreOutSet();
}

bool VisitScreen::backOverMap(game::mainclip& g) {
  if (loading()) return true;  // the back key waits for the boutique, as the buttons do
  game::focus0(g);
  gotoStoreOutSet();
  game::menuProc(g, 1);
  return true;
}

void VisitScreen::gotoStoreDataLoad(int kind, const std::string& uid) {
  // An unknown kind must stop before the overlay goes up: no request would follow, so no reply
  // would take it down and the buttons would stay locked.
  if (kind != 1 && kind != 2) return;
  gameLanguageGotoStoreSet();
  clip_->child("txt_guide").setText("");
  clip_->child("mc_failed").setVisible(false);
  clip_->child("mc_textdataload").setVisible(true);
  receiveClipsHide();
  rackCursorsHide();
  if (kind == 1) zgQuillaModeGotoDataLoad(game);
  if (kind == 2) zgQuillaModeGotoAdverDataLoad(game, uid);
}

void VisitScreen::gotoStoreInitSet() {
  // Tutorial 14 sits at index 13, so the list needs at least 14 entries before it is read. A 0
  // there, with isTutorialModeNum also at 0, opens it.
  if (game.tutorialDataInfoArray.size() > visitTutorial - 1 &&
      game.tutorialDataInfoArray[visitTutorial - 1] == 0 && game.isTutorialModeNum == 0 && game.tutoMCOpen)
    game.tutoMCOpen(game, visitTutorial);
  varInit();
  clip_->child("mc_textdataload").setVisible(true);  // the reply hides it once the set-up has run
}

void VisitScreen::gotoStoreReSet() {
  receiveClipsHide();
  storeTearDown();
}

void VisitScreen::gotoStoreOutSet() {
  game::gameBgSoundStop(game, visitTrack);
  storeTearDown();
  if (game.mc_topui) game.mc_topui->setVisible(true);
  receiveClipsHide();
}

void VisitScreen::gameLanguageGotoStoreSet() {
  // Any other language code leaves the text clips on the frame they have.
  const int frame = game.gameLanguage == "ko" ? 1 : game.gameLanguage == "en" ? 2 : 0;
  if (frame == 0) return;
  for (const char* path : {"mc_textclip1", "mc_textclip2", "mc_textclip3", "btn_move3.mc_textclip"})
    clip_->at(path).gotoAndStop(frame);
}

void VisitScreen::gotoStoreLoadFailed() {
  loadingHide();
  // No boutique stands in the room: its posts and the owner's card are emptied.
  for (int k = 1; k <= 5; ++k) store().child("mc_staff" + std::to_string(k)).gotoAndStop("staff0");
  // Zeroed along with the clips, so that no staff number of the previous boutique outlives its
  // emptied post.
  storeStaffNum = {};
  // The card's "Level" and "Area" stand over a dash rather than over nothing.
  clip_->child("txt_level").setText("-");
  clip_->child("txt_area").setText("-");
  clip_->child("txt_shopname").setText("");
  const std::string lang = game.gameLanguage == "en" ? "en" : "ko";
  clip_->child("txt_guide").setText(game.stage.words().get("visit.loadfailed", lang));
  clip_->child("mc_failed").setVisible(true);
}

void VisitScreen::mcMenuProc(int n) {
  game::focus0(game);
  // Dropping presses during a load keeps a second request from overlapping the first.
  if (loading()) return;
  if (n == 1) {
    gotoStoreOutSet();
    game::menuProc(game, 1);
    game::gameEffectSound(game, 7);
  } else if (n == 3) {
    // The old boutique is cleared before the next is asked for. Unlike gotoStoreOutSet, this reset
    // has no step of its own for the music or the top bar, as the player stays in the visit.
    gotoStoreReSet();
    gotoStoreDataLoad(1, "");
    game::gameEffectSound(game, 13);
  }
}

}  // namespace visit
