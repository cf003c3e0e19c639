/*
 * Fills and arms the preparation dialog and the box upgrade dialog it leads to. Each entry to
 * "gameready" arms the buttons and redraws prices, promotions, stocks and boost items from the
 * fields of `game`. Purchases go out to the material rules, which reach the dialog again through
 * the hooks set at registration; those hooks draw only while the preparation shows. The two
 * dialogs share one small state, which tells a return from the upgrade from a fresh opening. OK
 * leaves the map and opens the day, while cancel wakes the map again.
 */
#include "day/ready_dialog.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

#include "data/limits.h"
#include "day/day_scenes.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/screen.h"
#include "game/shell.h"
#include "game/sound.h"
#include "rules/materials.h"
#include "rules/prices.h"
#include "stage/clip.h"

namespace day {

using game::mainclip;
using stage::Clip;

namespace {

constexpr int kBoosts = 4;  // toggle j stands for shop item 3 + j

// The hooks ask for the clip at each call instead of keeping it, since a rule may report back
// after the player has left the dialog; null then means there is nothing to draw.
Clip* shownHost(mainclip& game) {
  if (!game::messageMCShows(game, "gameready")) return nullptr;
  return &game.messageMC->clip();
}

// The frame is the button's state: the setters put an available button on frame 2 and a refused
// one on frame 1, and the handlers read it back here.
bool enabled(const Clip& button) {
  return button.currentFrame() == 2;
}

// Frame 1 is the effect's rest. While it plays, OK, the fill-all button and the box upgrade ignore
// taps; cancel does not wait for it.
bool effectAtRest(const Clip& host) {
  return host.child("mc_effect5").currentFrame() == 1;
}

// Kinds count from 1 while the list counts from 0, so kind 4 is read at index 3. A kind past the
// list's end counts as none held; kind 0 must not be passed.
std::int64_t heldItem(const mainclip& game, int kind) {
  const auto& list = game.shopItemHoldInfoArray;
  return static_cast<std::size_t>(kind) <= list.size() ? list[static_cast<std::size_t>(kind - 1)] : 0;
}

// Returns a reference so that the toggles can write through it. For j from 1 to 4 it reaches slots
// 4 to 7, the ones the mission pop-up reads to list the chosen boosts.
int& boostChoice(mainclip& game, int j) {
  return game.salesShopItemSelect[static_cast<std::size_t>(3 + j)];
}

// The detour through the box upgrade keeps the promotions as they were picked.
struct ReadyState {
  // Set before each move between the two dialogs and cleared on entry to the preparation, so it
  // holds for one return only.
  bool keepPromotions = false;
};

void materialNumSet5(mainclip& game, Clip& host) {
  bool anyRoom = false;
  for (int k = 1; k <= data::currentMaterialKindNum; ++k) {
    const auto& list = game.materialHoldInfoArray;
    const int units = static_cast<std::size_t>(k) <= list.size() ? list[static_cast<std::size_t>(k - 1)] : 0;
    // Not clamped, so a stock above the box's size gives a negative room and both buttons go off.
    // With a box of 50 and 45 units the room is 5: the ten-pack is off, the fill button on.
    const std::int64_t room = game.materialBoxMaxNum - units;
    host.child("btn_mplus5_" + std::to_string(k)).gotoAndStop(room >= 10 ? 2 : 1);
    Clip& full = host.child("btn_mfull5_" + std::to_string(k));
    full.gotoAndStop(room >= 1 ? 2 : 1);
    game::languageFrame(game, full.child("mc_textclip"));
    host.child("txt_materialnum5_" + std::to_string(k))
        .setText(std::to_string(units) + "/" + std::to_string(game.materialBoxMaxNum));
    // One kind with room is enough to keep the fill-all button on.
    anyRoom = anyRoom || room > 0;
  }
  Clip& all = host.child("btn_mallfull5");
  all.gotoAndStop(anyRoom ? 2 : 1);
  game::languageFrame(game, all.child("mc_textclip"));
}

void materialBoxUpgradePriceSet5(mainclip& game, Clip& host) {
  Clip& button = host.child("btn_mboxupgrade5");
  // Its words take the player's language at the largest box too, where only the price reads MAX.
  game::languageFrame(game, button.child("mc_textclip"));
  // At the largest size the button goes to frame 1, which its handler treats as refused, so no
  // price is asked for.
  if (game.materialBoxMaxNum >= data::currentMaterialBoxMaxNum) {
    button.gotoAndStop(1);
    button.child("txt_price").setText("MAX");
    return;
  }
  button.gotoAndStop(2);
  button.child("txt_price").setText(std::to_string(static_cast<int>(rules::materialBoxUpgradePrice(game))));
}

// Sets the button and the rule's record together, so the picture and the promotions charged for
// agree. The effect plays only on switching on.
void promotionShow(mainclip& game, Clip& host, int k, bool on) {
  Clip& button = host.child("btn_promotion5_" + std::to_string(k));
  button.gotoAndStop(on ? 2 : 1);
  rules::salesPromotionCheck(game, k, on ? 1 : 0);
  if (on) button.child("mc_effect").gotoAndPlay(2);
}

void salesPromotionSet5(mainclip& game, Clip& host, bool keep) {
  const bool all = game.isSalesPromotionAllNum == 1;
  host.child("mc_adverallselect").gotoAndStop(all ? 2 : 1);
  for (int k = 1; k <= 3; ++k) {
    // A fresh opening sets all three from the remembered "all" choice, so promotions picked singly
    // are not carried over. A return from the box upgrade takes each one from its own field
    // instead.
    const bool on = keep ? game.isSalesPromotionNum[static_cast<std::size_t>(k)] > 0 : all;
    Clip& button = host.child("btn_promotion5_" + std::to_string(k));
    button.gotoAndStop(on ? 2 : 1);
    rules::salesPromotionCheck(game, k, on ? 1 : 0);
    // Kept promotions are redrawn without their effect, as the player has not just chosen them.
    if (on && !keep) button.child("mc_effect").gotoAndPlay(2);
  }
}

void salesPromotionPriceSet5(mainclip& game, Clip& host) {
  for (int k = 1; k <= 3; ++k)
    host.at("btn_promotion5_" + std::to_string(k) + ".txt_price")
        .setText(std::to_string(static_cast<int>(salesPromotionPrice(game))));
}

// The button offers the opposite of the present choice: frame 1 clears when at least one held item
// is chosen, frame 2 selects all when none is. It is hidden when no boost is held.
void itemAllSelectShow(mainclip& game, Clip& host) {
  bool anyHeld = false, anyChosen = false;
  for (int j = 1; j <= kBoosts; ++j) {
    if (heldItem(game, 3 + j) <= 0) continue;
    anyHeld = true;
    anyChosen = anyChosen || boostChoice(game, j) == 1;
  }
  Clip& all = host.child("mc_itemallselect");
  all.setVisible(anyHeld);
  all.gotoAndStop(anyChosen ? 1 : 2);
}

void holdItemViewSet5(mainclip& game, Clip& host) {
  Clip& panel = host.child("mc_useitemclip5");
  for (int j = 1; j <= kBoosts; ++j) {
    const std::int64_t held = heldItem(game, 3 + j);
    panel.child("txt_num" + std::to_string(j)).setText(std::to_string(held));
    Clip& toggle = host.child("mc_apply5_" + std::to_string(j));
    if (held > 0) {
      toggle.setVisible(true);
      toggle.gotoAndStop(boostChoice(game, j) == 1 ? 2 : 1);
    } else {
      // An item that has run out also loses its choice, or a selection left from an earlier day
      // would still count with nothing held.
      boostChoice(game, j) = 0;
      toggle.setVisible(false);
    }
  }
  itemAllSelectShow(game, host);
}

void gameLanguageSet5(mainclip& game, Clip& host) {
  game::languageFrame(game, host.child("mc_textclip5_1"));
  game::languageFrame(game, host.child("mc_textclip5_2"));
  game::languageFrame(game, host.at("mc_useitemclip5.mc_textclip"));
  for (int k = 1; k <= 3; ++k)
    game::languageFrame(game, host.at("btn_promotion5_" + std::to_string(k) + ".mc_textclip"));
}

// Cancel and the back key: back to the map with its music and, for an active quest, its icon.
void readyCancel(mainclip& game) {
  game::messageMCClose(game);
  mapWake(game, true);
}

// The box upgrade's bubbles stand above its button, between it and the last row of materials: below it
// they would cover the line on what materials are for.
constexpr double boxBubbleRise = 34;

// The clamp moves only x: a point at x 60 is drawn at 92, one at 750 at 708. The height is the
// caller's to choose.
void bubble(mainclip& game, Clip& note, double x, double y) {
  // Kept whole on the stage: a bubble is about 180 wide around its point.
  note.setPos(std::clamp(x, 92.0, 708.0), y);
  note.gotoAndPlay(2);
  game::languageFrame(game, note.child("mc_textclip"));
}

// The handlers capture clips by reference and the shared state by value, so the clips must outlive
// the buttons while the state is kept alive by the handlers themselves.
void armReady(mainclip& game, Clip& host, const std::shared_ptr<ReadyState>& state) {
  game::armButton(host.child("btn_yes5"), [&game, &host] {
    game::focus0(game);
    if (!effectAtRest(host)) return;
    game::messageMCClose(game);
    // The map's slot may be empty, so it is tested before it is left. The pop-up is closed first
    // and the day's scenes open last.
    if (game.menuMC[1]) game.menuMC[1]->leave(game);
    salesMenuMCOpen(game);
    game::gameEffectSound(game, 1);
  });
  game::armButton(host.child("btn_no5"), [&game] {
    game::focus0(game);
    readyCancel(game);
    game::gameEffectSound(game, 1);
  });
  for (int k = 1; k <= data::currentMaterialKindNum; ++k) {
    // The room is tested at the tap: a tap before the last purchase's save has answered buys no more
    // than the box takes.
    Clip& ten = host.child("btn_mplus5_" + std::to_string(k));
    game::armButton(ten, [&game, &ten, k] {
      game::focus0(game);
      // The frame alone is not enough, since it changes only on a redraw; the room is worked out
      // afresh from the fields.
      if (!enabled(ten) || materialRoom(game, k) < 10) return;
      rules::materialTenBuy(game, k, 10);
      game::gameEffectSound(game, 15);
    });
    Clip& full = host.child("btn_mfull5_" + std::to_string(k));
    game::armButton(full, [&game, &full, k] {
      game::focus0(game);
      if (!enabled(full) || materialRoom(game, k) < 1) return;
      rules::materialFullBuy(game, k);
      game::gameEffectSound(game, 15);
    });
  }
  Clip& all = host.child("btn_mallfull5");
  game::armButton(all, [&game, &host, &all] {
    game::focus0(game);
    if (!effectAtRest(host) || !enabled(all)) return;
    rules::materialAllFullBuy(game);
    game::gameEffectSound(game, 15);
  });
  Clip& upgrade = host.child("btn_mboxupgrade5");
  game::armButton(upgrade, [&game, &upgrade, state] {
    game::focus0(game);
    if (!effectAtRest(game.messageMC->clip()) || !enabled(upgrade)) return;
    // The price is fixed here and used again by the upgrade dialog, so the amount shown, checked
    // against the brooches and passed to the upgrade is the same one. Holding exactly the price is
    // enough.
    game.materialBoxUpgradePriceNum = static_cast<int>(rules::materialBoxUpgradePrice(game));
    if (game.qmBroochNum >= game.materialBoxUpgradePriceNum) {
      state->keepPromotions = true;
      game.messageMC->moveTo("materialboxupgrade");
    } else if (game.materialBroochShortageSet5) {
      game.materialBroochShortageSet5(game);
    }
  });
  for (int k = 1; k <= 3; ++k) {
    Clip& button = host.child("btn_promotion5_" + std::to_string(k));
    game::armButton(button, [&game, &host, &button, k] {
      game::focus0(game);
      game::gameEffectSound(game, 17);
      // Frame 1 means the promotion is off, so a tap there switches it on. The remembered "all"
      // choice is left alone by a single toggle.
      promotionShow(game, host, k, button.currentFrame() == 1);
    });
  }
  Clip& allPromotions = host.child("mc_adverallselect");
  game::armButton(allPromotions, [&game, &host, &allPromotions] {
    game::focus0(game);
    game::gameEffectSound(game, 17);
    const bool on = allPromotions.currentFrame() == 1;
    allPromotions.gotoAndStop(on ? 2 : 1);
    for (int k = 1; k <= 3; ++k) promotionShow(game, host, k, on);
    // Remembered in `game`, so the next fresh opening starts with all three on or all three off.
    game.isSalesPromotionAllNum = on ? 1 : 0;
  });
  for (int j = 1; j <= kBoosts; ++j) {
    Clip& toggle = host.child("mc_apply5_" + std::to_string(j));
    game::armButton(toggle, [&game, &toggle, j] {
      game::focus0(game);
      // A hidden toggle belongs to an item that is not held, and must not choose it.
      if (!toggle.visible()) return;
      const bool on = boostChoice(game, j) != 1;
      boostChoice(game, j) = on ? 1 : 0;
      toggle.gotoAndStop(on ? 2 : 1);
      game::gameEffectSound(game, 15);
    });
  }
  Clip& allItems = host.child("mc_itemallselect");
  game::armButton(allItems, [&game, &host, &allItems] {
    game::focus0(game);
    if (!allItems.visible()) return;
    // Frame 2 is the "select all" face here, the reverse of the promotions' button, where frame 1
    // leads to switching on.
    const bool choose = allItems.currentFrame() == 2;
    for (int j = 1; j <= kBoosts; ++j) {
      if (heldItem(game, 3 + j) <= 0) continue;
      boostChoice(game, j) = choose ? 1 : 0;
      host.child("mc_apply5_" + std::to_string(j)).gotoAndStop(choose ? 2 : 1);
    }
    allItems.gotoAndStop(choose ? 1 : 2);
    game::gameEffectSound(game, 15);
  });
}

void enterReady(mainclip& game, Clip& host, const std::shared_ptr<ReadyState>& state) {
  // Read and cleared before anything is drawn, so that a later fresh opening does not inherit it.
  const bool keep = state->keepPromotions;
  state->keepPromotions = false;
  // Arming comes before the setters and the story hook, so the controls already have their
  // handlers when the hook runs.
  armReady(game, host, state);
  materialBoxUpgradePriceSet5(game, host);
  salesPromotionSet5(game, host, keep);
  salesPromotionPriceSet5(game, host);
  materialNumSet5(game, host);
  holdItemViewSet5(game, host);
  gameLanguageSet5(game, host);
  if (game.storyEventProc5) game.storyEventProc5(game);
}

void enterUpgrade(mainclip& game, Clip& host, const std::shared_ptr<ReadyState>& state) {
  Clip& yes = host.child("btn_yes50");
  yes.setVisible(true);
  game::armButton(yes, [&game, &yes, state] {
    game::focus0(game);
    // Hiding the button at the first tap keeps a second tap from asking for the upgrade twice; it
    // is shown again at each entry.
    yes.setVisible(false);
    // Must be set before the move, because entering the preparation reads it.
    state->keepPromotions = true;
    // The move comes before the upgrade because the box's hooks draw nothing unless "gameready"
    // shows.
    game.messageMC->moveTo("gameready");
    rules::materialBoxUpgrade(game, game.materialBoxUpgradePriceNum);
    game::gameEffectSound(game, 1);
  });
  game::armButton(host.child("btn_no50"), [&game, state] {
    game::focus0(game);
    state->keepPromotions = true;
    game.messageMC->moveTo("gameready");
    game::gameEffectSound(game, 1);
  });
  host.child("txt_price50").setText(std::to_string(game.materialBoxUpgradePriceNum));
  game::languageFrame(game, host.child("mc_textclip50"));
}

}  // namespace

// Without `always`, only a hidden icon is woken, so an icon already showing does not restart and
// the quest check is not run again. With `always`, the check runs even if the map has no icon. The
// music starts in each case, before the quest is looked at.
void mapWake(mainclip& game, bool always) {
  game::gameBgSoundPlay(game, 1);
  if (game.questTypNum == 0 || !game.menuMC[1]) return;
  Clip* quest = game.menuMC[1]->clip().find("mc_questicon");
  if (!always && (!quest || quest->visible())) return;
  if (quest) {
    quest->setVisible(true);
    quest->child("mc_book").gotoAndPlay(2);
  }
  if (game.questDoneCheckProc) game.questDoneCheckProc(game);
}

// Unlike the figure used for drawing, this one stops at 0: 55 units in a box of 50 leave 0, not
// -5. A kind past the list's end has the whole box free.
std::int64_t materialRoom(const mainclip& game, int kind) {
  const auto& list = game.materialHoldInfoArray;
  const int units =
      static_cast<std::size_t>(kind) <= list.size() ? list[static_cast<std::size_t>(kind - 1)] : 0;
  return std::max<std::int64_t>(0, game.materialBoxMaxNum - units);
}

std::int64_t salesPromotionPrice(const mainclip& game) {
  return game.storyEventDiscountTypNum19 == 1 ? data::salesStorePromotionPrice / 2
                                              : data::salesStorePromotionPrice;
}

void salesReadyOpen(mainclip& game) {
  game::messageMCOpen(game, "gameready");
}

void addReadyDialogs(mainclip& game) {
  // Both dialogs' handlers hold this one object, which is how a choice made in one is seen by the
  // other.
  auto state = std::make_shared<ReadyState>();
  game.messageMC->add({"gameready", [state](mainclip& g, Clip& h) { enterReady(g, h, state); },
                       [](mainclip& g) {
                         game::focus0(g);
                         readyCancel(g);
                         game::gameEffectSound(g, 1);
                       }});
  // This dialog is registered with an empty third entry, where the preparation gives its back-key
  // handler.
  game.messageMC->add(
      {"materialboxupgrade", [state](mainclip& g, Clip& h) { enterUpgrade(g, h, state); }, {}});

  game.materialNumSet5 = [](mainclip& g) {
    if (Clip* h = shownHost(g)) materialNumSet5(g, *h);
  };
  game.materialBoxUpgradePriceSet5 = [](mainclip& g) {
    if (Clip* h = shownHost(g)) materialBoxUpgradePriceSet5(g, *h);
  };
  game.materialEffect5Play = [](mainclip& g) {
    if (Clip* h = shownHost(g)) h->child("mc_effect5").gotoAndPlay(2);
  };
  // Kind 0 stands for the fill-all button; a kind from 1 up places the bubble over that material's
  // own ten-pack button.
  game.materialGoldShortageSet5 = [](mainclip& g, int kind) {
    Clip* h = shownHost(g);
    if (!h) return;
    if (kind == 0) {
      const Clip& all = h->child("btn_mallfull5");
      // Under the button, over the hint line: further left it would leave the stage.
      bubble(g, h->child("mc_guidemessage5"), all.x(), all.y() + 36);
    } else {
      const Clip& ten = h->child("btn_mplus5_" + std::to_string(kind));
      bubble(g, h->child("mc_guidemessage5"), ten.x(), ten.y() - 40);
    }
  };
  game.materialBroochShortageSet5 = [](mainclip& g) {
    Clip* h = shownHost(g);
    if (!h) return;
    const Clip& upgrade = h->child("btn_mboxupgrade5");
    // The shift to the left is applied before the bubble's clamp, so a button at x 130 gives 70
    // and the bubble stands at 92.
    bubble(g, h->child("mc_guidemessage5_1"), upgrade.x() - 60, upgrade.y() - boxBubbleRise);
  };
  game.materialBoxRefusedSet5 = [](mainclip& g) {
    Clip* h = shownHost(g);
    if (!h) return;
    const Clip& upgrade = h->child("btn_mboxupgrade5");
    bubble(g, h->child("mc_guidemessage5_2"), upgrade.x() - 60, upgrade.y() - boxBubbleRise);
  };
}

// Does nothing while another pop-up shows; the next entry to the preparation writes the prices
// anyway.
void salesPromotionPriceSet5(mainclip& game) {
  if (Clip* h = shownHost(game)) salesPromotionPriceSet5(game, *h);
}

}  // namespace day
