// The costume info panel beside the set display: the costume's picture, name, made count and sale price (or
// where it is found while it is not held), and its set's effect; a tap on a slot of the set shows that one.
#include <string>
#include <utility>

#include "album/collection_rules.h"
#include "album/collection_screen.h"
#include "album/collection_sets.h"
#include "data/cloth.h"
#include "data/collection.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "game/sound.h"
#include "rules/prices.h"
#include "server/holdings_save.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "widgets/item_picture.h"

namespace album {

namespace {

using stage::Clip;

constexpr int slotTaps = 11;    // the largest set has 11 costumes
constexpr int highlights = 15;  // one highlight for each slot of the set display
constexpr int slotSound = 4;
// The band that says where a costume not held is found (collection-panels.xml, mc_obtain), and the sizes.
constexpr stage::Rect obtainBox{18, 209, 204, 36};
constexpr double obtainSize = 13;

}  // namespace

void CollectionScreen::wireInfo() {
  // The set display's slots answer the press (it never scrolls).
  const stage::TextBox& price = *clip_->at("mc_clothviewclip.txt_price").textBox();
  priceBox = {price.box.x, price.box.y, price.box.w, price.box.h};
  priceSize = price.style.size;
  Clip& display = clip_->child("mc_collectiondpclip");
  for (int slot = 1; slot <= slotTaps; ++slot)
    display.child("btn_blank" + std::to_string(slot)).onPress([this, slot](stage::PointerEvent&) {
      mcCollectiondpclipBtnBlankProc(slot);
    });
}

void CollectionScreen::mcCollectiondpclipBtnBlankProc(int slot) {
  game::focus0(game);
  // A theme set's tenth slot stays empty until its reward is received: a tap there is no tap.
  if (slot < 1 || slot > collectionSetShownCount(game, collectionMenuNum, collectionSubNum)) return;
  collectionClothInfoProc(slot);
  game::gameEffectSound(game, slotSound);
}

void CollectionScreen::collectionClothInfoProc(int position) {
  const int tab = collectionMenuNum, set = collectionSubNum;
  const int type = data::collectionTabType(tab);
  const int number = data::clothNumberAt(type, set, position);
  if (number == 0) return;
  const std::string& lang = game.gameLanguage;
  const stage::Words& words = game.stage.words();
  Clip& view = clip_->child("mc_clothviewclip");
  for (int k = 1; k <= 3; ++k) game::languageFrame(game, view.child("mc_textclip" + std::to_string(k)));

  widgets::showItemFrame(view.child("mc_clothclip"), type, number);
  view.child("txt_name").setText(words.get(data::itemNameKey(type, number), lang));

  const std::vector<int>& holds = server::clothHoldList(game, type);
  const auto i = static_cast<std::size_t>(number - 1);
  const int count = i < holds.size() ? holds[i] : 0;
  const bool held = count > 0;
  // A costume not held yet says so: "0" made (not the count of the costume shown before), and where it is
  // found in place of its price.
  view.child("txt_makenum").setText(held ? std::to_string(count) : "0");
  // The price stands at the row's end after its coin; where the costume is found fills the row.
  Clip& price = view.child("txt_price");
  stage::TextBox box = *price.textBox();
  box.style.align = held ? stage::Align::Right : stage::Align::Center;
  // Where it is found may take two lines: it fills the band, a little smaller than a price.
  box.box = held ? stage::Rect{priceBox[0], priceBox[1], priceBox[2], priceBox[3]} : obtainBox;
  box.style.size = held ? priceSize : obtainSize;
  box.key.clear();
  box.text = held ? std::to_string(rules::clothSalesPriceProc(game, type, number))
                  : words.get(collectionObtainKey(tab), lang);
  price.setTextBox(std::move(box));
  view.child("mc_coin").setVisible(held);
  view.child("mc_textclip2").setVisible(held);
  view.child("mc_obtain").setVisible(!held);

  const auto reward = data::collectionReward(tab, set);
  view.child("txt_effect").setText(words.get(reward ? reward->effectKey : "collection.effect.empty", lang));

  Clip& display = clip_->child("mc_collectiondpclip");
  for (int k = 1; k <= highlights; ++k) display.child("mc_dpbg" + std::to_string(k)).gotoAndStop(1);
  display.child("mc_dpbg" + std::to_string(position)).gotoAndStop(2);
}

}  // namespace album
