// The visitor tab: the 47 kinds of customer on a list that drags up and down, opened area by area, and the
// panel that shows a tapped kind's figure, name, description and shopping habit.
#include <string>

#include "album/collection_screen.h"
#include "data/limits.h"
#include "data/visitors.h"
#include "game/fields.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "game/sound.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"
#include "widgets/drag_list.h"

namespace album {

namespace {

using stage::Clip;

// The list stays at x 415 and drags between these y: its bottom row shows at the top bound's end.
constexpr double listX = 415, listTop = 106, listBottom = -265;
constexpr int entrySound = 3;

// The entries open in an area; an area that is none opens none.
int openEntries(int mapAreaNum) {
  return mapAreaNum >= 1 && mapAreaNum <= data::currentAreaMaxNum ? data::visitorOpenCount(mapAreaNum) : 0;
}

}  // namespace

void CollectionScreen::wireVisitors() {
  Clip& list = clip_->child("mc_collectionvisitordpclip");
  list.setPos(listX, listTop);
  list.setMask(&clip_->child("mc_visitormask"));
  visitorList_ = std::make_shared<widgets::DragList>(list, widgets::DragList::Axis::Vertical, listBottom,
                                                     listTop, listX);
  const auto focus = [this] { game::focus0(game); };
  for (int e = 1; e <= data::visitorCount; ++e)
    visitorList_->armSlot(
        list.at("mc_entry" + std::to_string(e) + ".btn_blank" + std::to_string(e)), e,
        [this](int entry) { mcCollectionVisitorDpclipBtnBlankUpProc(entry); }, focus, focus);

  game::Fields& f = *game.fields;
  f.bind("menuMC9.isCollectionVisitorLoadNum", isCollectionVisitorLoadNum);
  f.bind("menuMC9.collectionVisitorNum", collectionVisitorNum);
  f.add("menuMC9.currentMenuBtnNum", [this] { return std::to_string(visitorList_->pressedSlot()); });
  f.add("menuMC9.menuOldYPos", [this] { return game::numberText(visitorList_->pressedAt()); });
}

void CollectionScreen::menuClipMoveListerStart() {
  visitorList_->listen();
}

void CollectionScreen::menuClipRemoveLister() {
  visitorList_->stop();
}

void CollectionScreen::collectionVisitorDpViewProc() {
  Clip& list = clip_->child("mc_collectionvisitordpclip");
  const int open = openEntries(game.mapAreaNum);
  for (int e = 1; e <= data::visitorCount; ++e)
    list.at("mc_entry" + std::to_string(e) + ".mc_lock" + std::to_string(e)).setVisible(e > open);
  Clip& view = clip_->child("mc_visitorviewclip");
  for (int k = 1; k <= 2; ++k) game::languageFrame(game, view.child("mc_textclip" + std::to_string(k)));
  game::languageFrame(game, clip_->child("mc_visitortext"));
  collectionVisitorNum = 1;
  collectionVisitorInfoProc(1);
}

// A release that the list takes for a tap on entry `entry` (the one pressed, the list moved by less than
// 6): a locked entry shows nothing.
void CollectionScreen::mcCollectionVisitorDpclipBtnBlankUpProc(int entry) {
  Clip& list = clip_->child("mc_collectionvisitordpclip");
  if (list.at("mc_entry" + std::to_string(entry) + ".mc_lock" + std::to_string(entry)).visible()) return;
  collectionVisitorInfoProc(entry);
  game::gameEffectSound(game, entrySound);
}

void CollectionScreen::collectionVisitorInfoProc(int entry) {
  const auto row = data::visitorRow(entry);
  if (!row) return;
  if (isCollectionVisitorLoadNum == 1) collectionVisitorDpRemoveChild();
  collectionVisitorDpAddChild(entry);
  const std::string& lang = game.gameLanguage;
  const stage::Words& words = game.stage.words();
  Clip& view = clip_->child("mc_visitorviewclip");
  view.child("txt_name").setText(words.get(row->nameKey, lang));
  view.child("txt_exp").setText(words.get(row->expKey, lang));
  view.child("txt_effect").setText(words.get(row->wishKey, lang));
}

void CollectionScreen::collectionVisitorDpAddChild(int entry) {
  const auto row = data::visitorRow(entry);
  if (!row) return;
  // A fresh figure each time, walking towards the viewer as it comes.
  const std::string figure = "customerdownclip" + std::to_string(row->customerKind);
  clip_->at("mc_visitorviewclip.mc_visitorclip").addChild(game.art.create(figure, figure));
  isCollectionVisitorLoadNum = 1;
}

void CollectionScreen::collectionVisitorDpRemoveChild() {
  Clip& holder = clip_->at("mc_visitorviewclip.mc_visitorclip");
  if (!holder.children().empty()) holder.removeChild(*holder.children().front());
  isCollectionVisitorLoadNum = 0;
}

}  // namespace album
