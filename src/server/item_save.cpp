#include "server/item_save.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "game/fields.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/top_bar.h"
#include "record/totals.h"
#include "server/counted.h"
#include "server/currency.h"

namespace server {

namespace {

using game::mainclip;

// A shop purchase of consumables waits in the shop on "shopitembuying", unless a story hands the item out.
bool shopPurchaseWaits(const mainclip& game) {
  return game.shopItemSaveTypNum == 1 && game.isStoryModeNum != 1 && game.storyEventRewardTyp != 12 &&
         game.gameMenuNum == 5 && game::messageMCShows(game, "shopitembuying");
}

bool magazinePurchaseWaits(const mainclip& game) {
  return game.shopItemSaveTypNum == 4 && game::messageMCShows(game, "fashionmagazineitembuying");
}

// The mystery house's prize (a magazine item or consumables) waits on its screen for this save.
bool mysteryPrizeWaits(const mainclip& game) {
  return (game.shopItemSaveTypNum == 5 || game.shopItemSaveTypNum == 6) &&
         game.isMysteryHouseRewardWaiting == 1;
}

// A purchase on its wait frame, a costume draw's consolation and a mystery house prize wait for this save.
bool itemSaveWaited(const mainclip& game) {
  return shopPurchaseWaits(game) || magazinePurchaseWaits(game) || game.shopItemSaveTypNum == 2 ||
         mysteryPrizeWaits(game);
}

void itemFollowUp(mainclip& game) {
  switch (game.shopItemSaveTypNum) {
    case 1:
      if (shopPurchaseWaits(game)) game.messageMC->moveTo("shopitembuyend");
      break;
    case 2:
      if (game.clothDrawDataEndProc) game.clothDrawDataEndProc(game);
      break;
    case 4:
      if (game::messageMCShows(game, "levelup")) break;
      if (magazinePurchaseWaits(game)) game.messageMC->moveTo("fashionmagazineitembuydone");
      if (game.fashionMagazineMenuSet) game.fashionMagazineMenuSet(game);
      break;
    case 5:
    case 6:
      if (game.itemReceivePopUp) game.itemReceivePopUp(game);
      break;
    default:
      break;
  }
  if (game::dayScene(game)) {
    if (game.salesShopItemSet) game.salesShopItemSet(game);
    if (game.atelierShopItemSet) game.atelierShopItemSet(game);
  }
  if (game.gameMenuNum == 1 && game.giftBoxUseNum == 1) {
    game.giftBoxUseNum = 0;
    if (game.giftBoxCountingSet) game.giftBoxCountingSet(game);
  }
}

void itemReply(Link& link, const Json& reply, const Request& sent) {
  mainclip& game = link.game();
  purchaseGrantAnswered(game, reply, sent);
  // The selector stays for the next "ok" of an item save.
  if (!okReply(link, reply, sent)) return;
  // While the day close is saved the reply only counts for it, when it is one of the close's own.
  if (!dayCloseSaving(game, sent)) itemFollowUp(game);
  game.shopItemSaveTypNum = 0;
}

const CallKind& itemKind() {
  static const CallKind kind = [] {
    CallKind k = blockSaveKind("func_No22", [](Link& link, const Json& reply, const Request& sent) {
      itemReply(link, reply, sent);
    });
    k.waitedOn = itemSaveWaited;
    return k;
  }();
  return kind;
}

// The research inputs whose save is out, by the tag that goes with the save and its re-sends.
std::map<int, ResearchInputTaken>& researchInputsOut() {
  static std::map<int, ResearchInputTaken> out;
  return out;
}

ResearchInputTaken researchInputAnswered(const Request& sent) {
  auto& out = researchInputsOut();
  const auto it = out.find(sent.tag);
  if (it == out.end()) return {};
  const ResearchInputTaken taken = it->second;
  out.erase(it);
  return taken;
}

// A refused input is not on the server: its item gives back what it put in, and its currency comes back.
void researchInputRefused(mainclip& game, const ResearchInputTaken& taken) {
  if (taken.tab < 1 || taken.tab > 8 || taken.item < 1) return;
  std::vector<int>& list =
      researchProgressList(game, taken.tab, taken.luck ? ResearchInput::Luck : ResearchInput::Passion);
  if (static_cast<std::size_t>(taken.item) <= list.size()) {
    int& put = list[static_cast<std::size_t>(taken.item - 1)];
    put = std::max(0, put - taken.added);
  }
  if (taken.paid > 0) {
    const Currency currency = taken.luck ? Currency::Luck : Currency::Passion;
    const std::int64_t before = balanceOf(game, currency);
    balanceOf(game, currency) = record::addWithin(before, taken.paid);
    zgQuillaModeCurrencyPlus(game, currency, taken.paid, {}, balanceOf(game, currency) - before);
  }
  game::topUiPointSet(game);
  if (game.researchItemInfoViewProc) game.researchItemInfoViewProc(game, taken.item);
}

const CallKind& researchKind() {
  static const CallKind kind = [] {
    CallKind k = blockSaveKind("func_No23", [](Link& link, const Json& reply, const Request& sent) {
      mainclip& game = link.game();
      const auto taken = researchInputAnswered(sent);
      if (resultOf(reply) != "ok") {
        researchInputRefused(game, taken);
        return;
      }
      game::topUiPointSet(game);
      if (game.researchItemInfoViewProc) game.researchItemInfoViewProc(game, game.dataResearchNoSaveNum);
    });
    // A broken answer may follow a save that the server made: only a refusal takes the input back.
    k.unusable = [](Link&, const Request& sent) { researchInputAnswered(sent); };
    return k;
  }();
  return kind;
}

using ItemList = std::vector<int> game::ItemState::*;
constexpr std::array<ItemList, 8> magazinePages{
    &game::ItemState::fashionMagazineItemInfoArray1, &game::ItemState::fashionMagazineItemInfoArray2,
    &game::ItemState::fashionMagazineItemInfoArray3, &game::ItemState::fashionMagazineItemInfoArray4,
    &game::ItemState::fashionMagazineItemInfoArray5, &game::ItemState::fashionMagazineItemInfoArray6,
    &game::ItemState::fashionMagazineItemInfoArray7, &game::ItemState::fashionMagazineItemInfoArray8,
};

using ResearchList = std::vector<int> game::ResearchState::*;
using R = game::ResearchState;
// Each tab's passion list, then its luck list.
constexpr std::array<std::array<ResearchList, 2>, 8> researchTabs{{
    {&R::researchClothProgressTyp1_1, &R::researchClothProgressTyp1_2},
    {&R::researchClothProgressTyp2_1, &R::researchClothProgressTyp2_2},
    {&R::researchClothProgressTyp3_1, &R::researchClothProgressTyp3_2},
    {&R::researchClothProgressTyp4_1, &R::researchClothProgressTyp4_2},
    {&R::researchClothProgressTyp5_1, &R::researchClothProgressTyp5_2},
    {&R::researchClothProgressTyp6_1, &R::researchClothProgressTyp6_2},
    {&R::researchClothProgressTyp7_1, &R::researchClothProgressTyp7_2},
    {&R::researchClothProgressTyp8_1, &R::researchClothProgressTyp8_2},
}};

}  // namespace

void zgQuillaModeItemInfoSave(mainclip& game, const SaveValues& values) {
  sendBlockSave(*game.link, itemKind(), values);
}

void zgQuillaModeResearchInfoSave(mainclip& game, const SaveValues& values) {
  sendBlockSave(*game.link, researchKind(), values);
}

void shopItemHoldSave(mainclip& game) {
  const int grant = game.shopPurchaseGrantSending == 1 ? purchaseGrantTag : 0;
  sendBlockSave(*game.link, itemKind(),
                {{"shopItemHoldInfoArray", game::joinList(game.shopItemHoldInfoArray)}}, grant);
}

void fashionMagazinePageSave(mainclip& game, int page) {
  if (page < 1 || page > 8) return;
  // The form keys live as long as the program: they are the record's.
  static const std::array<std::string, 8> keys = [] {
    std::array<std::string, 8> k;
    for (int p = 1; p <= 8; ++p) k[p - 1] = "fashionMagazineItemInfoArray" + std::to_string(p);
    return k;
  }();
  zgQuillaModeItemInfoSave(game, {{keys[page - 1], game::joinList(game.*magazinePages[page - 1])}});
}

void researchInputSave(mainclip& game, ResearchInput input, int item, const ResearchInputTaken& taken) {
  static const std::array<std::array<std::string, 2>, 8> keys = [] {
    std::array<std::array<std::string, 2>, 8> k;
    for (int t = 1; t <= 8; ++t)
      for (int s = 1; s <= 2; ++s)
        k[t - 1][s - 1] = "researchClothProgressTyp" + std::to_string(t) + "_" + std::to_string(s);
    return k;
  }();
  const auto side = static_cast<std::size_t>(input);
  SaveValues values;
  for (std::size_t t = 0; t < researchTabs.size(); ++t)
    values.emplace_back(keys[t][side], game::joinList(game.*researchTabs[t][side]));
  game.dataResearchNoSaveNum = item;
  static int lastTag = 0;
  const int tag = ++lastTag;
  if (taken.tab != 0) researchInputsOut()[tag] = taken;
  sendBlockSave(*game.link, researchKind(), values, tag);
}

std::vector<int>& researchProgressList(mainclip& game, int tab, ResearchInput input) {
  return const_cast<std::vector<int>&>(researchProgressList(static_cast<const mainclip&>(game), tab, input));
}

const std::vector<int>& researchProgressList(const mainclip& game, int tab, ResearchInput input) {
  const int t = std::clamp(tab, 1, static_cast<int>(researchTabs.size()));
  return game.*researchTabs[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(input)];
}

}  // namespace server
