#include "manage/manage_dialogs.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "data/limits.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "game/top_bar.h"
#include "hub/purchase_confirm.h"
#include "manage/deco_purchase.h"
#include "manage/deco_screen.h"
#include "manage/staff_purchase.h"
#include "manage/staff_screen.h"
#include "rules/price_check.h"
#include "stage/clip.h"
#include "stage/stage.h"

namespace manage {

using game::mainclip;
using stage::Clip;

namespace {

// The label stem of each decoration kind's picture clip: floor, wallpaper, racks, dress room, packing
// stand, counter.
constexpr const char* decoStems[] = {"", "fl", "wa", "ra", "dr", "ps", "co"};

void close(mainclip& game) {
  game::messageMCClose(game);
}

// The person of the staff record: the place's picture clip on the kind's frame, showing the person.
// `stem` names the pair, as mc_employdp12 (mc_employdp12_1 store, _2 atelier).
void showPerson(const mainclip& game, Clip& host, const std::string& stem) {
  for (int place = 1; place <= 2; ++place) {
    Clip& picture = host.child(stem + "_" + std::to_string(place));
    const bool shown = place == game.staffEmployTyp && game.staffEmploySub >= 1 && game.staffEmploySub <= 5;
    picture.setVisible(shown);
    if (!shown) continue;
    picture.gotoAndStop(game.staffEmploySub);
    Clip& person = picture.child("mc_staff");
    const std::string label = "staff" + std::to_string(game.staffEmployNum);
    person.gotoAndStop(person.hasLabel(label) ? label : "staff0");
  }
}

// The design of the decoration record in the picture clip of its kind; the other kinds' clips of the
// dialog (`stem` + "_" + kind, kinds `first`..`last`) hidden.
void showDeco(const mainclip& game, Clip& host, const std::string& stem, int first, int last) {
  for (int kind = first; kind <= last; ++kind) {
    Clip& picture = host.child(stem + "_" + std::to_string(kind));
    const std::string label = decoStems[kind] + std::to_string(game.decoItemNum);
    const bool shown = kind == game.decoItemSub && picture.hasLabel(label);
    picture.setVisible(shown);
    if (shown) picture.gotoAndStop(label);
  }
}

// A refused (or broken) purchase gives no result and runs no end step: the screen shows what the player
// holds now, a refused design gone back and its price returned.
void decoWaitFailDone(mainclip& game) {
  close(game);
  if (game.gameMenuNum == 3 && game.decoInfoViewProc) game.decoInfoViewProc(game);
}

// A tile or panel bought and laid has no wait of its own: a refusal opens the purchases' wait with its
// notice, whose OK shows the screen as the player holds it (the tile back, the price returned).
void tileRefusedNotice(mainclip& game) {
  constexpr const char* wait = "floorwallpaperitemallbuying";
  if (game.isMessageNum == 1) return;  // another dialog stands; the screen shows what is held all the same
  // The wait has no opening motion of its own: it opens as the dialog before it and stands there at once.
  game::messageMCOpen(game, "floorwallpaperitemallbuy");
  game.isMessageFrame = wait;
  game.messageMC->moveTo(wait);
  hub::purchaseWaitFail(game, wait, "20", decoWaitFailDone);
}

void showPrice(Clip& host, const std::string& n, int priceTyp, std::int64_t price) {
  host.child("mc_pricetyp" + n).gotoAndStop(priceTyp == 1 ? 1 : 2);
  host.child("txt_price" + n).setText(std::to_string(price));
}

// The yes of a purchase priced by a record: brooches or gold; a price in any other code does nothing. A
// shortage notes the screen that asked (3 decoration, 4 staff).
void armPurchase(mainclip& game, Clip& yes, std::function<std::pair<int, std::int64_t>()> price, int shopPrev,
                 std::string wait, std::function<void()> buy) {
  hub::armPurchaseYes(
      game, yes, [&game, price = std::move(price), shopPrev, wait = std::move(wait), buy = std::move(buy)] {
        const auto [priceTyp, amount] = price();
        const data::RewardKind currency = rules::priceCurrency(priceTyp);
        if (currency == data::RewardKind::None) return false;
        hub::purchaseConfirm(game, currency, amount, shopPrev, wait, buy);
        return true;
      });
}

// The apply tick of a result: ticked on arrival; a press toggles it and the record's apply choice.
void armApplyTick(mainclip& game, Clip& tick) {
  tick.gotoAndStop(2);
  game.decoItemApplyNum = 1;
  Clip* t = &tick;
  tick.onPress([&game, t](stage::PointerEvent&) {
    game::focus0(game);
    game::gameEffectSound(game, 17);
    const bool on = t->currentFrame() == 1;
    t->gotoAndStop(on ? 2 : 1);
    game.decoItemApplyNum = on ? 1 : 0;
  });
  game::languageFrame(game, tick.child("mc_textclip"));
}

// A result whose OK and back key both run the purchase's end step; the back key plays nothing.
game::DialogRow resultRow(std::string name, std::string okButton, std::function<void(mainclip&, Clip&)> fill,
                          void (*end)(mainclip&)) {
  return {name,
          [okButton, fill = std::move(fill), end](mainclip& g, Clip& h) {
            game::armDialogButton(g, h.child(okButton), [&g, end] {
              end(g);
              close(g);
            });
            fill(g, h);
          },
          [end](mainclip& g) {
            end(g);
            close(g);
          }};
}

// The next line's price: line 2 in gold, line 3 in brooches; nothing with three lines.
std::optional<data::Price> nextLinePrice(const mainclip& game) {
  if (game.atelierWorkLineMaxNum == 1) return data::inGold(data::currentAtelierLineAddGoldNum);
  if (game.atelierWorkLineMaxNum == 2) return data::inBrooches(data::currentAtelierLineAddBroochNum);
  return std::nullopt;
}

// The wait frames of the hire and the line and the numbers of their failure notices (mc_fail17, mc_fail34).
struct PurchaseWait {
  const char* frame;
  const char* n;
};
constexpr PurchaseWait purchaseWaits[] = {{"staffemploying", "17"}, {"atelierlineadding", "34"}};

Clip& failNotice(mainclip& game, const char* n) {
  return game.messageMC->clip().child(std::string("mc_fail") + n);
}

// A hire or line whose save the server refused (it is taken back, its price returned) or answered broken
// gives no result and runs no end step: the notice's OK closes the dialog over the screen, drawn again with
// what the player holds.
void purchaseFailDone(mainclip& game, const PurchaseWait& wait) {
  game.purchaseRefusedUndo = {};
  if (game.atelierStaffLineAddimg == 1) game.atelierStaffLineAddimg = 0;
  close(game);
  game::topUiPointSet(game);
  if (StaffScreen* staff = staffScreen(game)) {
    // The atelier's line-up shows the lines owned again (a hire leaves the screen's edits alone).
    if (&wait == &purchaseWaits[1]) staff->staffInfoSet(2);
    staff->staffInfoViewProc(staff->categoryItemNum);
    staff->staffImageViewProc(staff->categoryItemNum);
  }
}

bool purchaseWaitFailProc(mainclip& game) {
  for (const PurchaseWait& wait : purchaseWaits) {
    // The dialog may still be in its opening motion: it stands on its own frame first.
    const bool opening = game.isMessageNum == 1 && game.isMessageFrame == wait.frame;
    if (!game::messageMCShows(game, wait.frame) && !opening) continue;
    if (!game::messageMCShows(game, wait.frame)) game.messageMC->moveTo(wait.frame);
    return hub::purchaseWaitFail(game, wait.frame, wait.n,
                                 [&wait](mainclip& g) { purchaseFailDone(g, wait); });
  }
  return false;
}

// A wait takes the back key only once its failure notice shows.
game::DialogRow waitRow(const PurchaseWait& wait, std::function<void(mainclip&, Clip&)> fill) {
  return {wait.frame,
          [&wait, fill = std::move(fill)](mainclip& g, Clip& h) {
            failNotice(g, wait.n).setVisible(false);
            fill(g, h);
          },
          [&wait](mainclip& g) {
            if (failNotice(g, wait.n).visible()) purchaseFailDone(g, wait);
          }};
}

void addStaffDialogs(game::PopupHost& host) {
  host.add({"staffemploy",
            [](mainclip& g, Clip& h) {
              armPurchase(
                  g, h.child("btn_yes12"),
                  [&g] {
                    return std::pair{g.staffEmployPriceTyp, g.staffEmployPrice};
                  },
                  4, "staffemploying", [&g] { staffEmployProc(g); });
              game::armDialogButton(g, h.child("btn_no12"), [&g] { close(g); });
              showPerson(g, h, "mc_employdp12");
              h.child("txt_name12").setText(g.staffEmployName);
              showPrice(h, "12", g.staffEmployPriceTyp, g.staffEmployPrice);
              game::languageFrame(g, h.child("mc_textclip12"));
            },
            close});
  host.add(waitRow(purchaseWaits[0], [](mainclip& g, Clip& h) {
    showPerson(g, h, "mc_employdp17");
    h.child("txt_name17").setText(g.staffEmployName);
  }));
  host.add(resultRow(
      "staffemployend", "btn_yes13",
      [](mainclip& g, Clip& h) {
        showPerson(g, h, "mc_employdp13");
        h.child("txt_name13").setText(g.staffEmployName);
        h.child("txt_typ13")
            .setText(g.stage.words().get(
                g.staffEmployTyp == 2 ? "managedlg.place.atelier" : "managedlg.place.store", g.gameLanguage));
        game::gameEffectSound(g, 39);
        game::languageFrame(g, h.child("mc_textclip13"));
      },
      staffEmployEnd));
}

void addDecoDialogs(game::PopupHost& host) {
  host.add({"floorwallpaperitemallbuy",
            [](mainclip& g, Clip& h) {
              armPurchase(
                  g, h.child("btn_yes14"),
                  [&g] {
                    return std::pair{g.decoItemPriceTyp, g.decoItemFloorWallpaperAllPrice};
                  },
                  3, "floorwallpaperitemallbuying", [&g] { decoItemFloorWallpaperAllBuyProc(g); });
              game::armDialogButton(g, h.child("btn_no14"), [&g] { close(g); });
              showDeco(g, h, "mc_deco14", 1, 2);
              h.child("txt_name14").setText(g.decoItemName);
              h.child("txt_num14").setText(std::to_string(g.decoItemFloorWallpaperAllBuyNo));
              showPrice(h, "14", g.decoItemPriceTyp, g.decoItemFloorWallpaperAllPrice);
              game::languageFrame(g, h.child("mc_textclip14_1"));
              game::languageFrame(g, h.child("mc_textclip14_2"));
            },
            close});
  // The wait of both decoration purchases shows what is being bought; it takes no back key until a refusal
  // has ended it.
  host.add({"floorwallpaperitemallbuying",
            [](mainclip& g, Clip& h) {
              showDeco(g, h, "mc_deco20", 1, 6);
              h.child("txt_name20").setText(g.decoItemName);
              h.child("mc_fail20").setVisible(false);
            },
            [](mainclip& g) {
              if (g.messageMC->clip().child("mc_fail20").visible()) decoWaitFailDone(g);
            }});
  host.add(resultRow(
      "floorwallpaperitemallbuyend", "btn_yes15",
      [](mainclip& g, Clip& h) {
        game::gameEffectSound(g, 37);
        armApplyTick(g, h.child("mc_apply15"));
        showDeco(g, h, "mc_deco15", 1, 2);
        h.child("txt_name15").setText(g.decoItemName);
        game::languageFrame(g, h.child("mc_textclip15_1"));
        game::languageFrame(g, h.child("mc_textclip15_2"));
      },
      decoItemFloorWallpaperAllBuyEnd));

  host.add({"decoitembuy",
            [](mainclip& g, Clip& h) {
              armPurchase(
                  g, h.child("btn_yes16"),
                  [&g] {
                    return std::pair{g.decoItemPriceTyp, g.decoItemPrice};
                  },
                  3, "floorwallpaperitemallbuying", [&g] { decoItemBuyProc(g); });
              game::armDialogButton(g, h.child("btn_no16"), [&g] { close(g); });
              showDeco(g, h, "mc_deco16", 3, 6);
              h.child("txt_name16").setText(g.decoItemName);
              showPrice(h, "16", g.decoItemPriceTyp, g.decoItemPrice);
              game::languageFrame(g, h.child("mc_textclip16"));
            },
            close});
  host.add(resultRow(
      "decoitembuyend", "btn_yes17",
      [](mainclip& g, Clip& h) {
        armApplyTick(g, h.child("mc_apply17"));
        game::gameEffectSound(g, 37);
        showDeco(g, h, "mc_deco17", 3, 6);
        h.child("txt_name17").setText(g.decoItemName);
        game::languageFrame(g, h.child("mc_textclip17_1"));
        game::languageFrame(g, h.child("mc_textclip17_2"));
      },
      decoItemBuyEnd));
}

// A running day's atelier seats the new line's workers.
void lineAddDone(mainclip& game) {
  if (game::dayScene(game) && game.atelierStaffReSet) game.atelierStaffReSet(game);
  close(game);
}

void addLineDialogs(game::PopupHost& host) {
  host.add({"atelierlineadd",
            [](mainclip& g, Clip& h) {
              const std::optional<data::Price> price = nextLinePrice(g);
              if (price) showPrice(h, "24", static_cast<int>(price->typ), price->amount);
              hub::armPurchaseYes(g, h.child("btn_yes24"), [&g] {
                const std::optional<data::Price> due = nextLinePrice(g);
                game::gameEffectSound(g, 1);
                if (!due) {
                  close(g);
                } else if (const rules::PriceCheck check = rules::checkPrice(g, *due); check.covered) {
                  atelierLineAddProc(g);  // it shows the wait itself
                } else {
                  g.messageMC->moveTo(std::string(check.shortage));
                }
                return true;
              });
              game::armDialogButton(g, h.child("btn_no24"), [&g] { close(g); });
              game::languageFrame(g, h.child("mc_textclip24"));
            },
            close});
  host.add(waitRow(purchaseWaits[1], [](mainclip&, Clip&) {}));
  host.add({"atelierlineadddone",
            [](mainclip& g, Clip& h) {
              game::gameEffectSound(g, 41);
              game::armDialogButton(g, h.child("btn_yes25"), [&g] { lineAddDone(g); });
              game::languageFrame(g, h.child("mc_textclip25"));
            },
            lineAddDone});
}

}  // namespace

void addManageDialogs(mainclip& game) {
  // The other waits keep theirs: these are asked first.
  game.waitDialogFailProc = [next = game.waitDialogFailProc](mainclip& g) {
    return purchaseWaitFailProc(g) || (next && next(g));
  };
  game::PopupHost& host = *game.messageMC;
  game.decoPurchaseRefusedProc = [](mainclip& g) {
    const bool tile = g.decoBuyTypNum == 2;
    decoPurchaseRefused(g);
    if (tile && g.decoBuyTypNum == 0) tileRefusedNotice(g);  // taken back
  };
  game.waitDialogFailProc = [next = game.waitDialogFailProc](mainclip& g) {
    return hub::purchaseWaitFail(g, "floorwallpaperitemallbuying", "20", decoWaitFailDone) ||
           (next && next(g));
  };
  addStaffDialogs(host);
  addDecoDialogs(host);
  addLineDialogs(host);
}

}  // namespace manage
