// The collection's shell: built once with every control armed, its opening, the tabs and the language of
// its words, the set strip that drags on the tabs with many sets, the icon to the achievements screen, and
// the ways out (the close button, the icon, the back key and the top bar's plus buttons).
#include "album/collection_screen.h"

#include <string>

#include "album/collection_sets.h"
#include "data/collection.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "widgets/drag_list.h"

namespace album {

namespace {

using stage::Clip;

constexpr int tabCount = 8, visitorTab = 5, stripButtons = 18, slotCount = 15;
constexpr int collectionTutorial = 11;
constexpr int wholeCollectionStory = 111, wholeCollectionStoryFlag = 28;  // category 2, its done flag
// The set strip drags sideways only, at y 411, between x -378 and its start at 13.
constexpr double stripStart = 13, stripEnd = -378, stripY = 411;
constexpr int achievementsMenu = 8;

// The tabs with more sets than the strip's window shows.
bool stripDrags(int tab) {
  return tab == 2 || tab == 4 || tab == 6;
}

}  // namespace

CollectionScreen::CollectionScreen(game::mainclip& g) : game(g) {
  clip_ = game.art.create("menuclip9", "menuMC9");
  Clip& strip = clip_->child("mc_menuclip");
  strip.setPos(stripStart, stripY);
  setStrip_ = std::make_unique<widgets::DragList>(strip, widgets::DragList::Axis::Horizontal, stripEnd,
                                                  stripStart, stripY);
  strip.setMask(&clip_->child("mc_menumask"));
  wire();
  wireRewards();
  wireInfo();
  wireVisitors();
}

CollectionScreen::~CollectionScreen() = default;

void CollectionScreen::wire() {
  Clip& s = *clip_;
  Clip& icon = s.child("mc_category1");
  game::armMenuSlide(icon, game::MenuSlide::Achievements, *this);
  icon.onPress([this](stage::PointerEvent&) { mcCategoryProc(); });
  game::armButton(s.child("btn_map"), [this] { btnMap(); });
  for (int tab = 1; tab <= tabCount; ++tab)
    s.child("mc_menu" + std::to_string(tab)).onPress([this, tab](stage::PointerEvent&) { mcMenuProc(tab); });
  // A set button answers its release, and only a tap; the press also starts the strip's drag.
  Clip& strip = s.child("mc_menuclip");
  auto focus = [this] { game::focus0(game); };
  for (int set = 1; set <= stripButtons; ++set)
    setStrip_->armSlot(
        strip.child("btn_blank" + std::to_string(set)), set,
        [this](int tapped) { mcMenuclipBtnBlankUpProc(tapped); }, focus, focus);
}

void CollectionScreen::open(game::mainclip&) {
  varInit();
}

void CollectionScreen::leave(game::mainclip&) {
  collectionOutSet();
}

void CollectionScreen::varInit() {
  gameLanguageCollectionSet();
  tempCollectionSaveInfo.fill("");
  isCollectionVisitorLoadNum = 0;
  Clip& s = *clip_;
  s.child("mc_thematextclip").setVisible(false);
  for (int k = 1; k <= slotCount; ++k)
    s.at("mc_collectiondpclip.mc_lock" + std::to_string(k)).setVisible(false);
  const auto& seen = game.tutorialDataInfoArray;
  if (seen.size() > collectionTutorial - 1 && seen[collectionTutorial - 1] == 0 &&
      game.isTutorialModeNum == 0 && game.tutoMCOpen)
    game.tutoMCOpen(game, collectionTutorial);
  menuClipMoveListerStart();
  for (const char* hidden : {"mc_visitorviewclip", "mc_collectionvisitordpclip", "mc_collectionrewardclip",
                             "mc_collectiondoneeffect"})
    s.child(hidden).setVisible(false);
  collectionMenuSet(1);
  // The whole collection of types 2, 3 and 4: its story, until it has been told.
  const auto& told = game.storyEventDoneArray[2];
  const bool toldAlready = told.size() > wholeCollectionStoryFlag && told[wholeCollectionStoryFlag] != 0;
  if (!toldAlready && collectionWholeHeld(game) && game.storyEventTyp2Proc)
    game.storyEventTyp2Proc(game, wholeCollectionStory);
}

void CollectionScreen::gameLanguageCollectionSet() {
  if (game.gameLanguage != "ko" && game.gameLanguage != "en") return;
  Clip& s = *clip_;
  for (const char* text :
       {"mc_textclip1", "mc_textclip2", "mc_category1.mc_menuicon", "mc_clothviewclip.mc_textclip1",
        "mc_clothviewclip.mc_textclip2", "mc_clothviewclip.mc_textclip3", "mc_thematextclip",
        "mc_collectiondoneeffect", "mc_visitortext", "mc_visitorviewclip.mc_textclip1",
        "mc_visitorviewclip.mc_textclip2"})
    game::languageFrame(game, s.at(text));
  for (int tab = 1; tab <= tabCount; ++tab)
    game::languageFrame(game, s.at("mc_menu" + std::to_string(tab) + ".mc_textclip"));
}

void CollectionScreen::collectionMenuSet(int tab) {
  if (tab < 1 || tab > tabCount) return;
  Clip& s = *clip_;
  for (int k = 1; k <= tabCount; ++k) s.child("mc_menu" + std::to_string(k)).gotoAndStop(1);
  s.child("mc_menu" + std::to_string(tab)).gotoAndStop(2);
  Clip& strip = s.child("mc_menuclip");
  if (tab != visitorTab) {
    if (collectionMenuNum == visitorTab) {
      s.child("mc_visitorviewclip").setVisible(false);
      s.child("mc_collectionvisitordpclip").setVisible(false);
      for (const char* shown : {"mc_clothviewclip", "mc_collectiondpclip", "mc_menuclip"})
        s.child(shown).setVisible(true);
    }
    s.child("mc_visitortext").setVisible(false);
    for (int set = 1; set <= stripButtons; ++set)
      strip.child("mc_dpbg" + std::to_string(set)).setVisible(true);
    strip.gotoAndStop(collectionStripFrame(tab));
    // Every set name of the strip follows the language, on every tab.
    if (game.gameLanguage == "ko" || game.gameLanguage == "en")
      for (int set = 1; set <= collectionSetCount(tab); ++set)
        game::languageFrame(game, strip.child("mc_textclip" + std::to_string(set)));
    collectionMenuNum = tab;
    collectionSubNum = 1;
    collectionClothDpViewProc(1);
  } else {
    for (int set = 1; set <= stripButtons; ++set)
      strip.child("mc_dpbg" + std::to_string(set)).setVisible(false);
    s.child("mc_visitortext").setVisible(true);
    for (const char* hidden : {"mc_clothviewclip", "mc_collectiondpclip", "mc_menuclip",
                               "mc_collectiondoneeffect", "mc_collectionrewardclip"})
      s.child(hidden).setVisible(false);
    s.child("mc_visitorviewclip").setVisible(true);
    s.child("mc_collectionvisitordpclip").setVisible(true);
    collectionMenuNum = visitorTab;
    collectionVisitorDpViewProc();
  }
  // The theme caption stays only on the theme tab, as the completion check left it.
  if (tab != 4) s.child("mc_thematextclip").setVisible(false);
}

void CollectionScreen::mcMenuProc(int tab) {
  game::focus0(game);
  if (tab < 1 || tab > tabCount) return;
  setStrip_->moveTo(stripStart);
  if (stripDrags(tab))
    clothMenuClipMoveListerStart();
  else
    clothMenuClipRemoveLister();
  collectionMenuSet(tab);
  game::gameEffectSound(game, 3);
}

void CollectionScreen::clothMenuClipMoveListerStart() {
  setStrip_->listen();
  setStrip_->moveTo(stripStart);
}

void CollectionScreen::clothMenuClipRemoveLister() {
  setStrip_->stop();
}

void CollectionScreen::mcMenuclipBtnBlankUpProc(int set) {
  if (collectionMenuNum == visitorTab || set > collectionSetCount(collectionMenuNum)) return;
  collectionClothDpViewProc(set);
  game::gameEffectSound(game, 4);
}

void CollectionScreen::mcCategoryProc() {
  game::pressMenuSlide(game, clip_->child("mc_category1"), *this, achievementsMenu);
}

void CollectionScreen::mcMenuclipMove(int menu) {
  collectionOutSet();
  game::menuProc(game, menu);
}

void CollectionScreen::btnMap() {
  game::focus0(game);
  if (game.mapStoreMenuNum != 1) {
    game::menuMCClose(game, game.gameMenuNum);
    game.recordCollectionMenuNum = 0;
  } else {
    game::menuProc(game, 1);
  }
  collectionOutSet();
  game::gameEffectSound(game, 7);
}

void CollectionScreen::collectionOutSet() {
  if (clothClipRemoveNum > 0) {
    collectionClothRemoveProc(clothClipRemoveNum);
    clothClipRemoveNum = 0;
  }
  if (isCollectionVisitorLoadNum > 0) collectionVisitorDpRemoveChild();
  menuClipRemoveLister();
  clothMenuClipRemoveLister();
  // An icon still sliding when the screen goes by another way must not open the achievements later.
  clip_->child("mc_category1").gotoAndStop(1);
}

// Over a day the back key takes the screen away as the close button does, without its sound.
bool CollectionScreen::backOverDay(game::mainclip& g) {
  collectionOutSet();
  game::menuMCClose(g, 9);
  g.recordCollectionMenuNum = 0;
  return true;
}

bool CollectionScreen::backOverMap(game::mainclip& g) {
  return Screen::backOverMap(g);
}

}  // namespace album
