/*
 * Leads a new player through the intro's pages: choosing a language, naming the shop and making
 * its account, then entering the game. Each page sets up its buttons and words as it arrives, and
 * one shared arrow moves on wherever it is visible. The name page hides that arrow and is left
 * through accountMade, after one of its two buttons has sent a request. While a request is out,
 * isMove_ blocks another one, and shopText_ holds the name sent until page 6 shows it.
 */
#include "hub/intro.h"

#include "game/game_start.h"
#include "game/launch.h"
#include "game/local_store.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "platform/device.h"
#include "record/names.h"
#include "server/account.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"

namespace hub {

namespace {

constexpr int namePage = 5;
constexpr int pageCount = 8;

// The page-1 words change only for a language the intro knows.
void knownLanguageFrame(game::mainclip& game, stage::Clip& textClip) {
  if (game.gameLanguage == "ko") textClip.gotoAndStop(1);
  if (game.gameLanguage == "en") textClip.gotoAndStop(2);
}

}  // namespace

IntroOverlay::IntroOverlay(game::mainclip& game) : game_(game) {
  clip_ = game.art.create("introclip", "introMC");
  clip_->setFrameScript("intro", [this] {
    stage::Clip& next = clip_->child("btn_next");
    game::armButton(next, [this] { btnNext(); });
    next.setVisible(false);
    // The pages come fresh with this frame: give them their steps, and page 1 its arrival.
    stage::Clip& p = pages();
    // The page number is captured by value, so each script keeps its own.
    for (int page = 1; page <= pageCount; ++page) p.setFrameScript(page, [this, page] { pageArrived(page); });
    pageArrived(p.currentFrame());
  });
}

// Looked up on every call and not stored, because the "intro" frame brings new pages.
stage::Clip& IntroOverlay::pages() {
  return clip_->child("mc_introclip");
}

// Pages 1 and 5 have their own set-up and return early. The others share the last lines, which
// find the text by page number, such as mc_textclip7 on page 7.
void IntroOverlay::pageArrived(int page) {
  stage::Clip& p = pages();
  if (page == 1) {
    game::armButton(p.child("btn_blanknext"), [this] {
      game::focus0(game_);
      game::gameEffectSound(game_, 5);
      // The folded corner skips the language choice; the arrow must then lead on from the next page.
      clip_->child("btn_next").setVisible(true);
      pages().nextFrame();
    });
    knownLanguageFrame(game_, p.child("mc_textclip1"));
    stage::Clip& choice = p.child("mc_languageselect");
    // The choice has its own three frames inside page 1, each arming its buttons on arrival. The
    // frame already showing is then set up by a direct call.
    for (int f = 1; f <= 3; ++f) choice.setFrameScript(f, [this, f] { languageChoiceArrived(f); });
    languageChoiceArrived(choice.currentFrame());
    return;
  }
  if (page == namePage) {
    // Each arrival starts with no request under way and no name, so a state left by an earlier
    // visit cannot block the buttons.
    isMove_ = 0;
    typNum_ = 0;
    shopText_.clear();
    p.child("txt_msg").setText("");
    p.child("mc_introsaveclip").setVisible(false);
    stage::Clip& make = p.child("btn_createaccount");
    game::armButton(make, [this] { btnCreateaccount(); });
    make.onClick([this](stage::PointerEvent&) {
      // The same tap's release puts the caret in the name field; a message it raised stays.
      game_.stage.focus(&pages().child("txt_input"));
    });
    game::armButton(p.child("btn_createnormal"), [this] { btnCreatenormal(); });
    for (const char* t : {"mc_textclip5_1", "mc_textclip5_2", "mc_textclip5_3"})
      game::languageFrame(game_, p.child(t));
    game::languageFrame(game_, make.child("mc_textclip"));
    game::languageFrame(game_, p.child("btn_createnormal").child("mc_textclip"));
    game::languageFrame(game_, p.child("mc_introsaveclip").child("mc_textclip"));
    return;
  }
  game::languageFrame(game_, p.child("mc_textclip" + std::to_string(page)));
  if (page == 6) p.child("txt_shopname").setText(std::string(record::trimmedName(shopText_)));  // as stored
}

// Frame 1 takes the pick, frame 2 asks about it, and frame 3 saves it. Each handler looks the
// choice up again when pressed.
void IntroOverlay::languageChoiceArrived(int frame) {
  stage::Clip& choice = pages().child("mc_languageselect");
  auto pick = [this](int n, const char* language) {
    game::focus0(game_);
    game::gameEffectSound(game_, 5);
    game_.isSelectLanguageNum = n;
    game_.gameLanguage = language;
    // Shown in the pick at once; kept only by the last confirmation.
    game_.stage.setLanguage(language);
    pages().child("mc_languageselect").nextFrame();
  };
  if (frame == 1) {
    game::armButton(choice.child("btn_blank1"), [pick] { pick(1, "ko"); });
    game::armButton(choice.child("btn_blank2"), [pick] { pick(2, "en"); });
  } else if (frame == 2) {
    game::armButton(choice.child("btn_yes2"), [this] {
      game::focus0(game_);
      game::gameEffectSound(game_, 5);
      pages().child("mc_languageselect").nextFrame();
    });
    game::armButton(choice.child("btn_no2"), [this] {
      game::focus0(game_);
      game::gameEffectSound(game_, 5);
      stage::Clip& c = pages().child("mc_languageselect");
      // Goes back from frame 2 to frame 1, where another language can be picked; the new pick
      // overwrites the number and the language.
      c.gotoAndStop(c.currentFrame() - 1);
    });
    choice.child("mc_language2").gotoAndStop(game_.isSelectLanguageNum == 1 ? 1 : 2);
  } else {
    game::armButton(choice.child("btn_yes3"), [this] {
      game::focus0(game_);
      game::gameEffectSound(game_, 5);
      const int n = game_.isSelectLanguageNum;
      // A number other than 1 or 2 saves an empty language.
      game::saveIsGameLanguage(game_, n == 1 ? "ko" : n == 2 ? "en" : "");
      clip_->child("btn_next").setVisible(true);
      knownLanguageFrame(game_, pages().child("mc_textclip1"));
      pages().child("mc_languageselect").setVisible(false);
      stage::Clip& ready = pages().child("mc_ready");
      ready.setVisible(true);
      game::languageFrame(game_, ready.child("mc_textclip"));
    });
    choice.child("mc_language3").gotoAndStop(game_.isSelectLanguageNum == 1 ? 1 : 2);
  }
  game::languageFrame(game_, choice.child("mc_textclip"));
}

// What the arrow does depends on the page showing. Page 6 enters the game and goes on to page 7,
// page 7 closes the intro, and the pages before the name page step forward by one.
void IntroOverlay::btnNext() {
  game::focus0(game_);
  stage::Clip& p = pages();
  const int page = p.currentFrame();
  if (page == 6) {
    // Not before the new account's record is in: the game would start without an account.
    if (game_.isRecordLoadedNum != 1) return;
    game::titleMCRemove(game_);
    game::enterGame(game_);
    p.gotoAndStop(7);
    game::gameEffectSound(game_, 5);
  } else if (page == 7) {
    introMCClose(game_);
    game::isInitCheck(game_);
    game::gameEffectSound(game_, 5);
    game::gameBgSoundPlay(game_, 1);
  } else if (page == pageCount) {
    game::gameBgSoundPlay(game_, 1);
  } else {
    game::gameEffectSound(game_, 5);
    p.nextFrame();
    // Read after the step: going from page 4 to 5 hides the arrow, so the player cannot pass the
    // name page without an account. accountMade shows it again.
    if (p.currentFrame() == namePage) clip_->child("btn_next").setVisible(false);
  }
}

// An empty key clears the line, which both buttons do before a new try.
void IntroOverlay::showMessage(const std::string& key) {
  pages().child("txt_msg").setText(key.empty() ? std::string{}
                                               : game_.stage.words().get(key, game_.gameLanguage));
}

void IntroOverlay::btnCreateaccount() {
  game::focus0(game_);
  // A second tap during a request is ignored, so only one name is in progress at a time.
  if (isMove_ != 0) return;
  showMessage("");
  isMove_ = 1;
  const std::string typed = pages().child("txt_input").text();
  if (!typed.empty()) {
    pages().child("mc_introsaveclip").setVisible(true);
    // 1 marks a typed name and 2 a drawn one; 0 means neither button has been used since the page
    // arrived.
    typNum_ = 1;
    shopText_ = typed;
    server::zgQuillaModeIDCheck(game_, shopText_);
    game::gameEffectSound(game_, 5);
  } else {
    // Nothing was sent, so no reply would release the buttons; the block is lifted here.
    isMove_ = 0;
    showMessage("intro.name.empty");
    game::gameEffectSound(game_, 1);
  }
}

// Sends the make request directly, without the ID check a typed name goes through. It shares the
// isMove_ block with the other button.
void IntroOverlay::btnCreatenormal() {
  game::focus0(game_);
  if (isMove_ != 0) return;
  showMessage("");
  pages().child("mc_introsaveclip").setVisible(true);
  isMove_ = 1;
  typNum_ = 2;
  // Six digits from 1 to 9; the request keeps the drawn name for a re-send.
  shopText_ = "Boutique";
  // A draw of 0 gives '1', 0.5 gives 4 and so '5', and 0.99 gives 8 and so '9'; zero never
  // appears.
  for (int i = 0; i < 6; ++i)
    shopText_ += static_cast<char>('1' + static_cast<int>(game_.device.random01() * 9));
  pages().child("txt_input").setText(shopText_);  // the player sees the name that goes up
  server::zgQuillaModeIDMake(game_, shopText_, game_.googlePlayIDString);
  game::gameEffectSound(game_, 5);
}

// The block is lifted first, so the player can try another name as soon as the message shows. The
// message is left out if the name page is no longer up.
void IntroOverlay::nameTaken() {
  namingEnded();
  if (pages().currentFrame() == namePage) showMessage("intro.name.taken");
}

// The block is lifted on any page, but the saving clip is touched only on the name page, which
// holds it.
void IntroOverlay::namingEnded() {
  isMove_ = 0;
  if (pages().currentFrame() == namePage) pages().child("mc_introsaveclip").setVisible(false);
}

// Acts only on the name page, so a late or repeated call cannot pull the player back to page 6
// from further on.
void IntroOverlay::accountMade() {
  if (pages().currentFrame() != namePage) return;
  clip_->child("btn_next").setVisible(true);
  pages().gotoAndStop(6);
}

// The tutorial flags are set before both saves, so the local store and the server get the new
// values. tutorialDataInfoArray must already hold at least one entry.
void introMCClose(game::mainclip& game) {
  game::introMCRemove(game);
  game.isTutorialModeNum = 1;
  game.tutorialDataInfoArray[0] = 1;
  game::saveLocalFlags(game);
  server::tutorialFlagsSave(game);
}

}  // namespace hub
