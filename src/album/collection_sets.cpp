// The set view: one set of the tab on view drawn into the set display, with its lock marks, the first
// costume's panel, the completion check and the strip's highlight; and what a tab's sets are.
#include "album/collection_sets.h"

#include <string>

#include "album/collection_screen.h"
#include "data/cloth.h"
#include "data/collection.h"
#include "game/mainclip.h"
#include "stage/clip.h"

namespace album {

namespace {

constexpr int themeTab = 4, visitorTab = 5;
constexpr int slotCount = 15, stripButtons = 18;
// The theme set's tenth costume is its reward, shown once the reward has been received.
constexpr int rewardReceived = 2;
// The fashion magazine's gowns are drawn smaller, so that the whole gown shows in its card.
constexpr int magazineTab = 7;
constexpr double magazineScale = 0.7;

int held(const std::vector<int>& list, int number) {
  return number >= 1 && number <= static_cast<int>(list.size()) ? list[static_cast<std::size_t>(number - 1)]
                                                                : 0;
}

const std::vector<int>* holdings(const game::mainclip& game, int type) {
  const std::vector<int>* lists[] = {&game.clothHoldInfoArray1, &game.clothHoldInfoArray2,
                                     &game.clothHoldInfoArray3, &game.clothHoldInfoArray4,
                                     &game.clothHoldInfoArray5, &game.clothHoldInfoArray6,
                                     &game.clothHoldInfoArray7};
  return type >= 1 && type <= 7 ? lists[type - 1] : nullptr;
}

}  // namespace

int collectionStripFrame(int tab) {
  constexpr int frames[] = {1, 2, 3, 4, 0, 5, 6, 7};
  return tab >= 1 && tab <= 8 ? frames[tab - 1] : 0;
}

int collectionSetCount(int tab) {
  return data::clothSubGroupCount(data::collectionTabType(tab));
}

int collectionSetFirstNumber(int tab, int set) {
  return data::clothNumberAt(data::collectionTabType(tab), set, 1);
}

int collectionSetShownCount(const game::mainclip& game, int tab, int set) {
  const int size = data::clothSubGroupSize(data::collectionTabType(tab), set);
  if (tab != themeTab || size == 0) return size;
  return held(game.collectionDoneArray4, set) == rewardReceived ? size : size - 1;
}

bool collectionWholeHeld(const game::mainclip& game) {
  for (int type : {2, 3, 4})
    for (int number = 1; number <= data::clothTypeSize(type); ++number)
      if (held(*holdings(game, type), number) <= 0) return false;
  return true;
}

void CollectionScreen::collectionClothDpViewProc(int set) {
  // Only a costume tab has sets; a late redraw that finds the visitors on view draws nothing.
  const int tab = collectionMenuNum;
  const int type = data::collectionTabType(tab);
  if (tab == visitorTab || type == 0 || set < 1 || set > collectionSetCount(tab)) return;
  stage::Clip& display = clip_->child("mc_collectiondpclip");
  collectionClothNum = 1;
  if (clothClipRemoveNum > 0) {
    collectionClothRemoveProc(clothClipRemoveNum);
    clothClipRemoveNum = 0;
  }
  for (int k = 1; k <= slotCount; ++k) display.child("mc_clothdp" + std::to_string(k)).gotoAndStop(1);
  collectionSubNum = set;
  const int first = collectionSetFirstNumber(tab, set);
  const int shown = collectionSetShownCount(game, tab, set);
  for (int k = 1; k <= slotCount; ++k) {
    display.child("mc_lock" + std::to_string(k)).setVisible(false);
    // Only the set's own costumes have a card; the others stand empty.
    display.child("mc_dpbg" + std::to_string(k)).setVisible(k <= shown);
    display.child("mc_clothdp" + std::to_string(k)).setScale(tab == magazineTab ? magazineScale : 1);
  }
  const std::vector<int>& hold = *holdings(game, type);
  for (int k = 1; k <= shown; ++k) {
    const int number = first + k - 1;
    ++clothClipRemoveNum;
    collectionClothAddClip(tab, k, number);
    display.child("mc_lock" + std::to_string(k)).setVisible(held(hold, number) <= 0);
  }
  collectionClothInfoProc(1);
  collectionDoneCheckProc();
  stage::Clip& strip = clip_->child("mc_menuclip");
  for (int s = 1; s <= stripButtons; ++s) strip.child("mc_dpbg" + std::to_string(s)).gotoAndStop(1);
  strip.child("mc_dpbg" + std::to_string(set)).gotoAndStop(2);
}

}  // namespace album
