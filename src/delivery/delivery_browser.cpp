// The warehouse browser: twelve rack tabs, nine slots and the warehouse switch; a slot's press takes its
// piece off the rack and hands it to the drag.
#include <algorithm>
#include <charconv>

#include "data/cloth.h"
#include "delivery/delivery_screen.h"
#include "delivery/delivery_stock.h"
#include "game/delivery_board.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "stage/clip.h"
#include "widgets/item_picture.h"

namespace delivery {

using stage::Clip;

namespace {

std::size_t at(int n) {
  return static_cast<std::size_t>(n);
}

std::int64_t priceOf(const std::vector<std::string>& prices, int index) {
  if (index >= static_cast<int>(prices.size())) return 0;
  const std::string& text = prices[at(index)];
  std::int64_t price = 0;
  std::from_chars(text.data(), text.data() + text.size(), price);
  return price;
}

// The entry of the stored rack that stands for the piece a day's pick took from the working copy: the same
// index when it holds the same piece, else the first entry of that code and price; -1 when there is none.
int storedEntryOf(const RackLists& stored, int index, const std::string& code, const std::string& price) {
  auto same = [&](std::size_t k) {
    return stored.codes[k] == code && (k < stored.prices.size() ? stored.prices[k] : "0") == price;
  };
  if (at(index) < stored.codes.size() && same(at(index))) return index;
  for (std::size_t k = 0; k < stored.codes.size(); ++k)
    if (same(k)) return static_cast<int>(k);
  return -1;
}

void eraseEntry(RackLists lists, int index) {
  lists.codes.erase(lists.codes.begin() + index);
  if (at(index) < lists.prices.size()) lists.prices.erase(lists.prices.begin() + index);
}

}  // namespace

void DeliveryScreen::wireBrowser() {
  for (int t = 1; t <= browserTabMaxNum; ++t)
    game::armButton(clip_->child("mc_menu" + std::to_string(t)), [this, t] { mcMenuProc(t); });
  clip_->at("mc_warehousemenuclip.btn_blank").onPress([this](stage::PointerEvent&) {
    mcWarehouseMenuclip();
  });
  Clip& shelf = clip_->child("mc_menuclip");
  for (int k = 1; k <= browserSlotMaxNum; ++k) {
    shelf.child("btn_blank" + std::to_string(k)).onPress([this, k](stage::PointerEvent& e) {
      pressX = e.stagePos.x;
      pressY = e.stagePos.y;
      mcMenuclipBtnblankProc(k);
    });
  }
}

bool DeliveryScreen::loadingShows() {
  return clip_->child("mc_textdataload").visible();
}

void DeliveryScreen::mcMenuProc(int tab) {
  game::focus0(game);
  if (clickNum != 1 || loadingShows()) return;
  menuSet(tab);
  game::gameEffectSound(game, 3);
}

void DeliveryScreen::menuSet(int tab) {
  if (tab < 1 || tab > browserTabMaxNum) return;
  Clip& notice = clip_->child("mc_warehouseunlock");
  notice.setVisible(false);
  for (int t = 1; t <= browserTabMaxNum; ++t) {
    Clip& face = clip_->child("mc_menu" + std::to_string(t));
    face.gotoAndStop(t == tab ? 2 : 1);
    game::languageFrame(game, face.child("mc_textclip"));
  }
  Clip& toggle = clip_->child("mc_warehousemenuclip");
  for (const char* label : {"mc_menu1", "mc_menu2"})
    game::languageFrame(game, toggle.at(std::string(label) + ".mc_menuicon.mc_textclip"));
  if (warehouseModeNum == 2) {
    menuNum = tab;
    addRackViewProc(tab);
    return;
  }
  if (game.warehouseHoldNum == 1) {
    menuNum = tab;
    rackViewProc(tab);
    return;
  }
  notice.gotoAndStop(game.qmGameLevelNum >= 3 ? 1 : 2);
  notice.setVisible(true);
  game::languageFrame(game, notice.child("mc_textclip"));
}

namespace {

// Nine slots from the rack's live lists: a piece a slot, the rest empty; nothing else is shown.
void drawRack(game::mainclip& game, Clip& shelf, BrowserRack rack) {
  for (int k = 1; k <= browserSlotMaxNum; ++k)
    widgets::showItemFrame(shelf.child("mc_cloth" + std::to_string(k)), 0, 0);
  const RackLists lists = liveLists(game, rack);
  const int shown = std::min(static_cast<int>(lists.codes.size()), browserSlotMaxNum);
  for (int k = 1; k <= shown; ++k) {
    const data::Item item = data::parseClothCode(lists.codes[at(k - 1)]).value_or(data::Item{});
    widgets::showItemFrame(shelf.child("mc_cloth" + std::to_string(k)), item.type, item.number);
    shelf.child("btn_blank" + std::to_string(k)).setVisible(true);
  }
}

}  // namespace

void DeliveryScreen::rackViewProc(int tab) {
  drawRack(game, clip_->child("mc_menuclip"), {1, tab});
}

void DeliveryScreen::addRackViewProc(int tab) {
  drawRack(game, clip_->child("mc_menuclip"), {2, tab});
}

bool DeliveryScreen::pieceHeld() const {
  return isClothDragMove == 1 || (clothDragClipTypNum != 0 && returnClothDragClipTypNum != 0);
}

void DeliveryScreen::mcWarehouseMenuclip() {
  game::focus0(game);
  // A piece off its rack goes back to its own warehouse: the switch waits until it is back or delivered.
  if (pieceHeld()) return;
  Clip& toggle = clip_->child("mc_warehousemenuclip");
  if (toggle.currentFrame() == 1 && game.warehouseAddHoldNum == 1) {
    warehouseModeNum = 2;
  } else if (toggle.currentFrame() == 2) {
    warehouseModeNum = 1;
  } else {
    return;
  }
  toggle.gotoAndStop(warehouseModeNum);
  menuSet(1);
}

void DeliveryScreen::mcMenuclipBtnblankProc(int slot) {
  game::focus0(game);
  if (clickNum != 1 || loadingShows() || board().isTimer == 1) return;
  const BrowserRack rack{warehouseModeNum, menuNum};
  if (rack.warehouse == 1 && game.warehouseHoldNum != 1) return;  // the notice stands over the slots
  const RackLists live = liveLists(game, rack);
  if (slot < 1 || slot > static_cast<int>(live.codes.size())) return;
  const std::string code = live.codes[at(slot - 1)];
  const std::optional<data::Item> item = data::parseClothCode(code);
  if (!item) return;  // an entry that names no item stays where it is
  clickNum = 2;
  clip_->at("mc_menuclip.btn_blank" + std::to_string(slot)).setVisible(false);
  const std::int64_t price = priceOf(live.prices, slot - 1);
  const std::string priceText =
      slot - 1 < static_cast<int>(live.prices.size()) ? live.prices[at(slot - 1)] : "0";
  if (dayRuns(game)) {
    // The day's stock is the scene's working copy; the stored rack gives up the same piece when it still
    // holds one, so that the rack save after a delivered unit does not send it again.
    changeLiveRack(game, rack, [slot](RackLists lists) { eraseEntry(lists, slot - 1); });
    const RackLists stored = storedLists(game, rack);
    const int entry = storedEntryOf(stored, slot - 1, code, priceText);
    returnStoredTaken = entry >= 0;
    if (returnStoredTaken) eraseEntry(stored, entry);
  } else {
    eraseEntry(live, slot - 1);
    returnStoredTaken = true;
  }
  returnPickedInDay = dayRuns(game);
  returnWarehouseNum = rack.warehouse;
  returnTabNum = rack.tab;
  menuSet(menuNum);
  clothDragClipMoveStart(item->type, item->number, price, rack.sundry() ? "g" : "c");
  game::gameEffectSound(game, 4);
}

}  // namespace delivery
