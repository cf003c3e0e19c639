// A delivered unit's pay, the all-clear with its reward and gift mails, and the plane's departure and
// landing.
#include <fmt/format.h>

#include <string>
#include <variant>
#include <vector>

#include "delivery/delivery_calls.h"
#include "delivery/delivery_clock.h"
#include "delivery/delivery_screen.h"
#include "game/delivery_board.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "game/sound.h"
#include "platform/device.h"
#include "platform/store.h"
#include "rules/achievements.h"
#include "rules/levels.h"
#include "rules/magazine.h"
#include "rules/wallet.h"
#include "server/gift_save.h"
#include "server/link.h"
#include "server/rack_save.h"
#include "stage/clip.h"
#include "stage/stage.h"

namespace delivery {

using game::mainclip;
using stage::Clip;

namespace {

// What the completion of the two boards does differently.
struct ClearTwin {
  bool unitExtras;       // a unit may find magazine page 1's item 13, counts achievement 9, asks for a story
  int allClearMagazine;  // one all-clear in this many finds an item of magazine page 8 (0: never)
  int allClearStories[2];  // the stories the all-clear asks for, 0 none
  const char* giftTitle;   // the gift mail's words: the server takes their Korean as the title
};
// clang-format off
constexpr ClearTwin clearTwins[] = {
    // unit extras  magazine  stories    title
    {true,          0,        {21, 22},  "deliveryclear.gift.overseas"},
    {false,         10,       {0, 0},    "deliveryclear.gift.express"},
};
// clang-format on

const ClearTwin& clearTwin(Kind kind) {
  return clearTwins[kind == Kind::Overseas ? 0 : 1];
}

constexpr int overseasMagazinePage = 1, overseasMagazineItem = 13, overseasMagazineOdds = 200;
constexpr int expressMagazinePage = 8;
constexpr int overseasUnitAchievement = 9;  // overseas units delivered
// The delivery completion package: the recipient's mailbox turns it into its rewards.
constexpr const char* giftMailTyp = "100";
constexpr const char* giftMailSubTyp = "1";
constexpr const char* giftMailAmount = "1";

std::vector<int>& magazinePage(mainclip& game, int page) {
  std::vector<int>& list =
      page == overseasMagazinePage ? game.fashionMagazineItemInfoArray1 : game.fashionMagazineItemInfoArray8;
  if (list.size() < 14) list.resize(14, 0);
  return list;
}

// Marks a magazine item held and saves its page alone.
void magazineItemReceive(mainclip& game, int page, int item) {
  rules::fashionMagazineItemReceiveProc(game, page, item);
}

int draw(mainclip& game, int n) {
  return static_cast<int>(game.device.random01() * n);
}

// The serial of the last board paid is kept on the device as well: a game closed between the all-clear and
// its done save finds the same full board at its next load, and must not pay and mail it again.
const char* paidKey(Kind kind) {
  return kind == Kind::Overseas ? "foreignDeliveryAllClearPaidSNum" : "expressDeliveryAllClearPaidSNum";
}

bool paidBefore(mainclip& game, Kind kind, const game::DeliveryBoard& b) {
  if (b.allClearPaidSNum == b.sNum) return true;
  const auto kept = game.zgQuillaModeData.get(paidKey(kind));
  const std::string* serial = kept ? std::get_if<std::string>(&*kept) : nullptr;
  return serial && *serial == b.sNum;
}

void paidMark(mainclip& game, Kind kind, game::DeliveryBoard& b) {
  b.allClearPaidSNum = b.sNum;
  game.zgQuillaModeData.set(paidKey(kind), b.sNum);  // a failed write still leaves the mark in memory
}

void story2(mainclip& game, int kind) {
  if (kind != 0 && game.storyEventTyp2Proc) game.storyEventTyp2Proc(game, kind);
}

}  // namespace

void DeliveryScreen::wireClear() {}

void DeliveryScreen::oneClearProc(int kind, const std::string&, int slot) {
  if (slot < 1 || slot > game::deliveryOrderMaxNum) return;
  const game::DeliveryOrder& order = board().orders[static_cast<std::size_t>(slot - 1)];
  Clip& view = clip_->child("mc_deliveryview" + std::to_string(slot));
  game::gameEffectSound(game, 53);
  view.child("mc_effect").gotoAndPlay(2);
  rules::goldPlusProc(game, order.gold);
  rules::expPlusProc(game, order.exp);
  const bool extras = clearTwin(twin.kind).unitExtras;
  if (extras && magazinePage(game, overseasMagazinePage)[overseasMagazineItem - 1] == 0 &&
      draw(game, overseasMagazineOdds) == 0) {
    view.child("mc_fashionmagazineitemreceiveclip").gotoAndPlay("item1");
    magazineItemReceive(game, overseasMagazinePage, overseasMagazineItem);
    game::gameEffectSound(game, 59);
  }
  clickNum = 2;
  if (kind == 1) warehouseRackInfoSave();
  loadingShow(game, twin.kind, false);
  if (!extras) return;
  rules::researchProgressPlusProc(game, overseasUnitAchievement, 1);
  const auto& counters = game.achieveProgressNumArray;
  const bool first = counters.size() >= overseasUnitAchievement && counters[overseasUnitAchievement - 1] == 1;
  story2(game, first ? 19 : 20);
}

void DeliveryScreen::warehouseRackInfoSave() {
  game::DeliveryBoard& b = board();
  b.warehouseSaveNum = 1;
  if (server::warehouseRackInfoSave(game)) return;
  // Nothing went (no warehouse 1), so no reply will bring the board back: load it now.
  b.warehouseSaveNum = 0;
  dataLoad(game, twin.kind);
}

void DeliveryScreen::allClearProc() {
  game::DeliveryBoard& b = board();
  const ClearTwin& ct = clearTwin(twin.kind);
  b.allClearNum = 1;
  game::gameEffectSound(game, 54);
  for (int k = 1; k <= game::deliveryOrderMaxNum; ++k) {
    clip_->child("mc_deliveryview" + std::to_string(k)).setVisible(false);
    clip_->child("mc_userclip" + std::to_string(k)).setVisible(false);
  }
  clip_->child("mc_allclearrewardclip").setVisible(false);
  Clip& p = plane();
  p.setVisible(true);
  p.gotoAndPlay("go");
  if (Clip* logo = p.findAt("mc_truck.mc_logo")) game::languageFrame(game, *logo);

  // A board loaded again before its done save (a second load in flight, a reopening) still leaves, but
  // pays and mails only once.
  const bool pay = !paidBefore(game, twin.kind, b);
  if (pay) {
    paidMark(game, twin.kind, b);
    if (ct.allClearMagazine > 0 && draw(game, ct.allClearMagazine) == 0) receiveMagazineItemProc();
    rules::goldPlusProc(game, b.allClearRewardGoldNum);
    rules::passionPlusProc(game, b.allClearRewardPassionNum);
    rules::luckPlusProc(game, b.allClearRewardLuckNum);
    rules::shopPointPlusProc(game, b.allClearRewardShopPointNum);
    // One package per unit delivered: a player who brought three units gets three. All are kept on the
    // device in one write before the first goes.
    game.link->gather();
    for (const game::DeliveryOrder& o : b.orders)
      for (const std::string& uid : o.userUID)
        server::zgQuillaModeGiftboxRegistrationSave(game, uid, giftMailTyp, giftMailSubTyp, giftMailAmount,
                                                    game.stage.words().get(ct.giftTitle, "ko"));
    game.link->flush();
    allClearEffect();
  }

  b.departedOrders = b.orders;
  for (game::DeliveryOrder& o : b.orders) {
    std::string sid = std::move(o.sid);
    o = game::DeliveryOrder{};
    o.sid = std::move(sid);  // the serials stay until the next load
  }
  if (pay)
    for (int kind : ct.allClearStories) story2(game, kind);
}

// The reward flies up over the departing plane.
void DeliveryScreen::allClearEffect() {
  const game::DeliveryBoard& b = board();
  Clip& effect = clip_->child("mc_allcleareffect");
  effect.gotoAndPlay(2);
  effect.child("txt_gold").setText(fmt::format("+{}", b.allClearRewardGoldNum));
  effect.child("txt_passion").setText(fmt::format("+{}", b.allClearRewardPassionNum));
  effect.child("txt_luck").setText(fmt::format("+{}", b.allClearRewardLuckNum));
  effect.child("txt_shoppoint").setText(fmt::format("+{}", b.allClearRewardShopPointNum));
  game::languageFrame(game, effect.at("mc_banner.mc_textclip"));
}

void DeliveryScreen::receiveMagazineItemProc() {
  std::vector<int>& page = magazinePage(game, expressMagazinePage);
  std::vector<int> missing;
  for (int n = 1; n <= 14; ++n)
    if (page[static_cast<std::size_t>(n - 1)] == 0) missing.push_back(n);
  if (missing.empty()) return;
  const int item = missing[static_cast<std::size_t>(draw(game, static_cast<int>(missing.size())))];
  magazineItemReceive(game, expressMagazinePage, item);
  game::gameEffectSound(game, 59);
  Clip& gift = clip_->child("mc_fashionmagazineitemreceiveclip");
  gift.gotoAndPlay(2);
  gift.child("mc_item").gotoAndStop(item);
  game::languageFrame(game, gift.at("mc_title.mc_textclip"));
}

void DeliveryScreen::planeEffectEnd() {
  warehouseSwitchInView(false);
  use(game, twin.kind);
}

void DeliveryScreen::planeLandingEnd() {
  checkProc();
}

}  // namespace delivery
