// The board view: the five orders with their pictures, counts, pay, fill buttons and participants, the
// all-clear reward sign, the plane parked; the map button, the time-end pop-up and the landing hand-over.
#include <string>

#include "data/cloth.h"
#include "delivery/delivery_rules.h"
#include "delivery/delivery_screen.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "widgets/item_picture.h"

namespace delivery {

using stage::Clip;

namespace {

constexpr int userListMaxNum = 7;  // the names an order's list shows
constexpr double outOfView = -1000;

void setText(Clip& holder, const char* field, const std::string& text) {
  holder.child(field).setText(text);
}

// Leaves the screen for the day scene it lies over, or for the map.
void backToBase(DeliveryScreen& screen) {
  game::mainclip& game = screen.game;
  if (game.mapStoreMenuNum != 1)
    game::menuMCClose(game, screen.twin.menu);
  else
    game::menuProc(game, 1);
  screen.leave(game);
  game::gameEffectSound(game, 7);
}

}  // namespace

void DeliveryScreen::wireView() {
  game::armButton(clip_->child("btn_map"), [this] { btnMap(); });
  if (overseas()) game::armButton(clip_->at("mc_timeendpopup.btn_yes"), [this] { btnTimeend(); });
  // The plane's (truck's) own frames: gone at 44, landed at 67.
  plane().setFrameScript(44, [this] { planeEffectEnd(); });
  plane().setFrameScript(67, [this] { planeLandingEnd(); });
  Clip& sw = clip_->child("mc_warehousemenuclip");
  warehouseSwitchX_ = sw.x();
  warehouseSwitchY_ = sw.y();
}

stage::Clip& DeliveryScreen::plane() {
  return clip_->child("mc_plane");
}

stage::Clip& DeliveryScreen::orderView(int order) {
  return clip_->child("mc_deliveryview" + std::to_string(order));
}

bool DeliveryScreen::planeRests() {
  const int f = plane().currentFrame();
  return f == 1 || f == 45 || f == 67;
}

void DeliveryScreen::warehouseSwitchInView(bool inView) {
  Clip& sw = clip_->child("mc_warehousemenuclip");
  sw.setVisible(inView);
  if (inView)
    sw.setPos(warehouseSwitchX_, warehouseSwitchY_);
  else
    sw.setPos(outOfView, warehouseSwitchY_);
}

void DeliveryScreen::orderViewSet(int k) {
  const game::DeliveryOrder& o = board().orders[static_cast<std::size_t>(k - 1)];
  Clip& view = orderView(k);
  view.setVisible(true);
  // The done mark once every unit is in; the fill button while one is missing.
  Clip& done = view.child("mc_done");
  Clip& fill = view.child("mc_clothfill");
  const bool doneShows = o.progress == o.num;
  done.setVisible(doneShows);
  fill.setVisible(!doneShows);
  if (doneShows) {
    game::languageFrame(game, done);
    game::languageFrame(game, done.child("mc_textclip"));
  } else {
    game::languageFrame(game, fill.child("mc_textclip"));
  }

  Clip& typ = view.child("mc_typ");
  const bool item = data::isClothItem(o.typ, o.no);
  typ.gotoAndStop(item ? o.typ : 1);
  typ.setVisible(item);
  if (item) game::languageFrame(game, typ.child("mc_textclip"));
  widgets::showItemFrame(view.child("mc_clothclip"), item ? o.typ : 0, o.no);

  setText(view, "txt_num", std::to_string(o.progress) + "/" + std::to_string(o.num));
  setText(view, "txt_rewardgold", std::to_string(o.gold));
  setText(view, "txt_rewardexp", std::to_string(o.exp));
  // The overseas price shows on a button that shows; the express one is always written.
  if (fill.visible() || !overseas()) setText(fill, "txt_price", std::to_string(fillPrice(game, twin.kind)));

  Clip& users = clip_->child("mc_userclip" + std::to_string(k));
  users.setVisible(!o.userShopName.empty());
  if (o.userShopName.empty()) return;
  for (int j = 0; j < userListMaxNum; ++j) {
    Clip& entry = users.child("mc_user" + std::to_string(j));
    const bool listed = static_cast<int>(o.userShopName.size()) > j;
    entry.setVisible(listed);
    setText(entry, "txt_name", listed ? o.userShopName[static_cast<std::size_t>(j)] : "");
  }
}

void DeliveryScreen::viewSet(bool leaves) {
  game::DeliveryBoard& b = board();
  clip_->child("mc_timerclip").setVisible(false);
  b.gostraightNum = 0;
  b.isTimer = 2;
  b.countNum = 0;
  if (stage::Timer* timer = overseas() ? game.foreignDeliveryTimer : game.expressDeliveryTimer)
    timer->reset();

  clip_->child("mc_textdataload").setVisible(false);
  plane().gotoAndStop(1);
  plane().setVisible(true);
  if (!overseas()) game::languageFrame(game, plane().at("mc_truck.mc_logo"));

  Clip& reward = clip_->child("mc_allclearrewardclip");
  reward.setVisible(true);
  game::languageFrame(game, reward.child("mc_textclip"));
  for (int k = 1; k <= game::deliveryOrderMaxNum; ++k) orderViewSet(k);
  setText(reward, "txt_gold", std::to_string(b.allClearRewardGoldNum));
  setText(reward, "txt_passion", std::to_string(b.allClearRewardPassionNum));
  setText(reward, "txt_luck", std::to_string(b.allClearRewardLuckNum));
  setText(reward, "txt_shoppoint", std::to_string(b.allClearRewardShopPointNum));

  // A board that arrives full goes straight to its all-clear; a board without orders is not full.
  if (b.allClear() && leaves) allClearProc();
  clickNum = leaves ? 1 : 2;

  // The screen's first tutorial, only while this screen is the one on top: a reply that arrives after
  // the player left must not open it over another screen and use it up.
  const std::size_t flag = static_cast<std::size_t>(twin.firstTutorial - 1);
  if (game.gameMenuNum == twin.menu && flag < game.tutorialDataInfoArray.size() &&
      game.tutorialDataInfoArray[flag] == 0 && game.isTutorialModeNum == 0 && game.isStoryModeNum == 0 &&
      game.tutoMCOpen)
    game.tutoMCOpen(game, twin.firstTutorial);

  const bool secondWarehouse = game.warehouseAddHoldNum != 0;
  warehouseSwitchInView(secondWarehouse);
  if (secondWarehouse) {
    Clip& sw = clip_->child("mc_warehousemenuclip");
    sw.gotoAndStop(warehouseModeNum == 2 ? 2 : 1);
    game::languageFrame(game, sw.at("mc_menu1.mc_menuicon.mc_textclip"));
    game::languageFrame(game, sw.at("mc_menu2.mc_menuicon.mc_textclip"));
  }
}

// Back to the map, or to the day scene the screen lies over; not while the plane is in the air.
void DeliveryScreen::btnMap() {
  game::focus0(game);
  if (!planeRests()) return;
  backToBase(*this);
}

// The cool-down ended while the player watched: the pop-up's button leaves the screen, whatever the plane
// does. Its leave step runs too, so that nothing held in the browser is left behind.
void DeliveryScreen::btnTimeend() {
  game::focus0(game);
  clip_->child("mc_timeendpopup").setX(outOfView);
  backToBase(*this);
}

void DeliveryScreen::checkProc() {
  infoSet(game, twin.kind);
}

}  // namespace delivery
