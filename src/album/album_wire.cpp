#include "album/album_wire.h"

#include <string>
#include <utility>

#include "album/achieve_screen.h"
#include "album/collection_screen.h"
#include "game/fields.h"
#include "game/mainclip.h"
#include "widgets/drag_list.h"

namespace album {

void albumWire(game::mainclip& game, AchieveScreen& achieve, CollectionScreen& collection) {
  game.menuMC[8] = &achieve;
  game.menuMC[9] = &collection;

  // The achievements screen (menu 8): the save's reply draws the kind whose step was received, and the
  // screen's fields for scripts ("menuMC8.achieveMenuNum"; the strip's place at the last press and the kind
  // button pressed last).
  game.achieveMenuSet = [&achieve](game::mainclip&, int kind) { achieve.achieveMenuSet(kind); };
  game::Fields& f = *game.fields;
  f.bind("menuMC8.achieveMenuNum", achieve.achieveMenuNum);
  f.add("menuMC8.menuOldXPos", [&achieve] { return game::numberText(achieve.menuClip().pressedAt()); });
  f.add("menuMC8.currentMenuBtnNum", [&achieve] { return std::to_string(achieve.menuClip().pressedSlot()); });

  // The collection's own fields, for scripts: "menuMC9.collectionMenuNum", "menuMC9.menuOldXPos".
  for (auto [name, v] : {std::pair{"collectionMenuNum", &collection.collectionMenuNum},
                         {"collectionSubNum", &collection.collectionSubNum},
                         {"collectionClothNum", &collection.collectionClothNum},
                         {"clothClipRemoveNum", &collection.clothClipRemoveNum}})
    f.bind(std::string("menuMC9.") + name, *v);
  CollectionScreen* c = &collection;
  f.add("menuMC9.menuOldXPos", [c] { return game::numberText(c->setStrip().pressedAt()); });
  f.add("menuMC9.currentMenuBtnNum1", [c] { return std::to_string(c->setStrip().pressedSlot()); });
}

}  // namespace album
