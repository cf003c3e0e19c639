// The collection (menu 9): every costume of the seven costume types set by set, with each set's
// completion and reward and the panel of a tapped costume, and on tab 5 the visitors the boutique has
// met. Reached from the achievements screen, whose icon it has too. Over the map or a day.
#pragma once

#include <string>

#include "game/menu_slide.h"
#include "game/screen.h"

namespace game {
struct mainclip;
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
  void collectionMenuSet(int tab);
  void collectionClothDpViewProc(int set);

  // ----- Set completion and rewards, and the costume info panel -----
  // (collection_rewards.cpp, collection_info.cpp)

  // ----- The visitor tab (collection_visitors.cpp) -----
  int collectionVisitorNum = 1;

 private:
  void wire();          // collection_screen.cpp
  void wireRewards();   // collection_rewards.cpp
  void wireInfo();      // collection_info.cpp
  void wireVisitors();  // collection_visitors.cpp
};

}  // namespace album
