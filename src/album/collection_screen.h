// The collection (menu 9): every costume of the seven costume types set by set, with each set's
// completion and reward and the panel of a tapped costume, and on tab 5 the visitors the boutique has
// met. Reached from the achievements screen, whose icon it has too. Over the map or a day.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/menu_slide.h"
#include "game/screen.h"

namespace game {
struct mainclip;
}
namespace widgets {
class DragList;
}

namespace album {

class CollectionScreen : public game::Screen, public game::MenuSlideOwner {
 public:
  explicit CollectionScreen(game::mainclip& game);
  ~CollectionScreen() override;

  void open(game::mainclip& game) override;   // collectionInitSet
  void leave(game::mainclip& game) override;  // collectionOutSet
  void mcMenuclipMove(int menu) override;

  game::mainclip& game;

  // ----- The screen, its tabs, the set strip, the costume pictures and the set view -----
  // (collection_screen.cpp, collection_pictures.cpp, collection_sets.cpp)
  int collectionMenuNum = 1;  // the tab shown, 1..8
  int collectionSubNum = 1;   // the set shown within the tab
  int collectionClothNum = 1;
  int clothClipRemoveNum = 0;  // slots, from slot 1, that hold a costume picture
  void varInit();
  void gameLanguageCollectionSet();
  void collectionMenuSet(int tab);
  void mcMenuProc(int tab);  // a tab pressed: the strip back at its start, dragging on tabs 2, 4 and 6
  void clothMenuClipMoveListerStart();
  void clothMenuClipRemoveLister();
  void mcMenuclipBtnBlankUpProc(int set);  // a tap on a set button of the strip
  void mcCategoryProc();                   // the icon to the achievements screen
  void btnMap();
  void collectionOutSet();
  bool backOverMap(game::mainclip& game) override;
  bool backOverDay(game::mainclip& game) override;
  void collectionClothDpViewProc(int set);
  // The picture of costume `number` of the tab's type into slot 1..15 of the set display (nothing for a
  // number outside the type); and the pictures taken off slots 1..count.
  void collectionClothAddClip(int tab, int slot, int number);
  void collectionClothRemoveProc(int count);
  // The set strip's drag: its place at the last press on it (menuOldXPos) and the set button pressed last
  // (currentMenuBtnNum1).
  widgets::DragList& setStrip() { return *setStrip_; }

  // ----- Set completion and rewards, and the costume info panel -----
  // (collection_rewards.cpp, collection_info.cpp)
  // The done lists 2..5 as this visit saved them last, comma-joined; "" for a list that has not changed
  // since the screen opened (the opening empties them all).
  std::array<std::string, 6> tempCollectionSaveInfo;
  // The set on view is tested, marked and, once complete, saved: called after every drawing of a set.
  void collectionDoneCheckProc();
  void mcCollectionrewardclip();  // the reward button: the set's reward, saved
  // The costume at a position of the set on view, in the info panel, with its slot highlighted.
  void collectionClothInfoProc(int position);
  void mcCollectiondpclipBtnBlankProc(int slot);  // a tap on a slot of the set display

  // ----- The visitor tab (collection_visitors.cpp) -----
  int collectionVisitorNum = 1;
  int isCollectionVisitorLoadNum = 0;  // 1 while a figure stands in the visitor panel
  void collectionVisitorDpViewProc();  // the tab is chosen: the list's locks by area, and entry 1
  void collectionVisitorInfoProc(int entry);
  void collectionVisitorDpAddChild(int entry);
  void collectionVisitorDpRemoveChild();
  void menuClipMoveListerStart();  // the visitor list drags (from every opening to the leaving)
  void menuClipRemoveLister();
  void mcCollectionVisitorDpclipBtnBlankUpProc(int entry);  // a tap on an entry of the list
  widgets::DragList& visitorList() { return *visitorList_; }

 private:
  std::shared_ptr<widgets::DragList> visitorList_;  // the visitor list's drag and its taps

 private:
  void wire();          // collection_screen.cpp
  void wireRewards();   // collection_rewards.cpp
  void wireInfo();      // collection_info.cpp
  void wireVisitors();  // collection_visitors.cpp

  std::unique_ptr<widgets::DragList> setStrip_;  // collection_screen.cpp
};

}  // namespace album
