#include "hub/shop_dialogs.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "data/research.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "game/top_bar.h"
#include "hub/purchase_confirm.h"
#include "rules/price_check.h"
#include "rules/shop_purchase.h"
#include "rules/wallet.h"
#include "stage/clip.h"

namespace hub {

using game::mainclip;
using stage::Clip;

namespace {

std::string shopItemLabel(const mainclip& game) {
  return "dp" + std::to_string(game.shopItemTyp) + "_" + std::to_string(game.shopItemNo);
}

void showShopItem(const mainclip& game, Clip& picture) {
  const std::string label = shopItemLabel(game);
  if (picture.hasLabel(label)) picture.gotoAndStop(label);
}

// The overseas screen is on top with an open board (not cooling down, not departing, with its orders).
bool overseasBoardShows(const mainclip& game) {
  const game::DeliveryBoard& board = game.foreignDelivery;
  return game.gameMenuNum == 7 && board.isTimer != 1 && board.allClearNum == 0 && board.hasOrders();
}

void closeShortage(mainclip& game) {
  game.shopPrevNum = 0;
  game::messageMCClose(game);
}

// A shortage dialog whose yes leads to the shop's tab that sells the missing currency; during a business
// day, or while the shop is not built, yes only closes.
void addShortageToShop(game::PopupHost& host, const std::string& name, const std::string& n, int tab) {
  host.add({name,
            [n, tab](mainclip& g, Clip& h) {
              game::armDialogButton(g, h.child("btn_yes" + n), [&g, tab] {
                if (!game::dayScene(g)) game::shopMenuOpen(g, tab);
                game::messageMCClose(g);
              });
              game::armDialogButton(g, h.child("btn_no" + n), [&g] { closeShortage(g); });
              game::languageFrame(g, h.child("mc_textclip" + n + "_1"));
              game::languageFrame(g, h.child("mc_textclip" + n + "_2"));
            },
            closeShortage});
}

// The wait's own notice of a refusal, over the wait card: its OK (and the back key) runs `done`.
void waitFailShow(mainclip& game, const std::string& n, std::function<void(mainclip&)> done) {
  Clip& host = game.messageMC->clip();
  Clip& fail = host.child("mc_fail" + n);
  fail.setVisible(true);
  game::languageFrame(game, fail.child("mc_textclip" + n + "_1"));
  game::languageFrame(game, fail.child("mc_textclip" + n + "_2"));
  game::armDialogButton(game, fail.child("btn_yes" + n), [&game, done] { done(game); });
  game::gameEffectSound(game, 1);
}

bool waitFailShown(const mainclip& game, const std::string& n) {
  const Clip* fail = game.messageMC->clip().find("mc_fail" + n);
  return fail && fail->visible();
}

// A refused purchase gives no result and runs no end step: the shop shows what the player holds (a refused
// upgrade is back where it was, its price given back), and no save waits for the wait any more.
void shopWaitFailDone(mainclip& game) {
  game.dataShopInfoTypNum = 0;
  game::messageMCClose(game);
  game::topUiPointSet(game);
  if (game.gameMenuNum == 5 && game.shopItemInfoViewProc) game.shopItemInfoViewProc(game);
}

// A refused research costume is not the player's yet: the screen may hand it out again.
void researchWaitFailDone(mainclip& game) {
  if (const auto row = data::researchRow(game.researchItemTyp, game.researchItemNo)) {
    auto& held = game.clothHoldInfoArray3;
    const auto i = static_cast<std::size_t>(row->clothNumber - 1);
    if (i < held.size()) held[i] = 0;
  }
  game::messageMCClose(game);
  if (game.researchClothGetEnd) game.researchClothGetEnd(game);
}

// One rule for the wait dialogs: a reply that they wait for and that the server refused (or sent broken)
// ends the wait with the failure, never the result.
bool waitDialogFailProc(mainclip& game) {
  for (const auto& [name, n] : {std::pair{"shopitembuying", "26"}, std::pair{"researchclothgetting", "30"}}) {
    // The dialog may still be in its opening motion: it stands on its own frame first.
    const bool opening = game.isMessageNum == 1 && game.isMessageFrame == name;
    if (!game::messageMCShows(game, name) && !opening) continue;
    if (!game::messageMCShows(game, name)) game.messageMC->moveTo(name);
    if (waitFailShown(game, n)) return true;  // a second refusal needs nothing more
    if (std::string_view(n) == "30") game.dataIsClothHoldTypNum = 0;
    waitFailShow(game, n, std::string_view(n) == "26" ? shopWaitFailDone : researchWaitFailDone);
    return true;
  }
  return false;
}

}  // namespace

void addShopDialogs(mainclip& game) {
  game.waitDialogFailProc = waitDialogFailProc;
  game.shopUpgradeRefusedProc = rules::shopItemUpgradeRefused;
  game.shopUpgradeSpendAnsweredProc = rules::purchaseSpendAnswered;
  game.shopPurchaseRefusedProc = rules::shopItemPurchaseRefused;
  game.shopPurchasePriceRefusedProc = rules::shopItemPriceRefused;
  game::PopupHost& host = *game.messageMC;

  host.add({"shopitembuy",
            [](mainclip& g, Clip& h) {
              armPurchaseYes(g, h.child("btn_yes18"), [&g] {
                purchaseConfirm(g, rules::priceCurrency(g.shopItemPriceTyp), g.shopItemPrice, 5,
                                "shopitembuying", [&g] { rules::shopItemBuyProc(g); });
                return true;
              });
              game::armDialogButton(g, h.child("btn_no18"), [&g] { game::messageMCClose(g); });
              showShopItem(g, h.child("mc_shopitemdp18"));
              h.child("txt_name18").setText(g.shopItemName);
              h.child("mc_pricetyp18").gotoAndStop(g.shopItemPriceTyp == 2 ? 2 : 1);
              h.child("txt_price18").setText(std::to_string(g.shopItemPrice));
              h.child("txt_earn18").setText(std::to_string(g.shopItemNum));
              game::languageFrame(g, h.child("mc_textclip18_1"));
              game::languageFrame(g, h.child("mc_textclip18_2"));
            },
            [](mainclip& g) { game::messageMCClose(g); }});

  // The waits take no back key until a refusal has ended them.
  host.add({"shopitembuying",
            [](mainclip& g, Clip& h) {
              showShopItem(g, h.child("mc_shopitemdp18"));
              h.child("mc_fail26").setVisible(false);
            },
            [](mainclip& g) {
              if (waitFailShown(g, "26")) shopWaitFailDone(g);
            }});
  host.add({"researchclothgetting", [](mainclip&, Clip& h) { h.child("mc_fail30").setVisible(false); },
            [](mainclip& g) {
              if (waitFailShown(g, "30")) researchWaitFailDone(g);
            }});

  host.add({"shopitembuyend",
            [](mainclip& g, Clip& h) {
              game::armDialogButton(g, h.child("btn_yes19"), [&g] {
                rules::shopItemBuyEnd(g);
                game::messageMCClose(g);
              });
              showShopItem(g, h.child("mc_shopitemdp19"));
              h.child("txt_name19").setText(g.shopItemName);
              game::gameEffectSound(g, 41);
              game::languageFrame(g, h.child("mc_textclip19"));
            },
            [](mainclip& g) {
              rules::shopItemBuyEnd(g);
              game::messageMCClose(g);
            }});

  host.add({"broochshortage",
            [](mainclip& g, Clip& h) {
              game::armDialogButton(g, h.child("btn_yes20"),
                                    [&g] { game::messageMCClose(g); });  // the screen stays noted
              game::armDialogButton(g, h.child("btn_no20"), [&g] { closeShortage(g); });
              game::languageFrame(g, h.child("mc_textclip20_1"));
              game::languageFrame(g, h.child("mc_textclip20_2"));
            },
            [](mainclip& g) {
              // The overseas board is drawn again only while its screen shows an open board: during a
              // cool-down, or with a note left by another screen, the view would end the cool-down.
              if (g.shopPrevNum == 7 && overseasBoardShows(g) && g.foreignDeliveryViewSet)
                g.foreignDeliveryViewSet(g);
              closeShortage(g);
            }});
  addShortageToShop(host, "goldshortage", "21", 4);
  addShortageToShop(host, "passionshortage", "32", 2);
  addShortageToShop(host, "luckshortage", "33", 3);
  host.add({"shoppointshortage",
            [](mainclip& g, Clip& h) {
              game::armDialogButton(g, h.child("btn_yes34"), [&g] { closeShortage(g); });
              game::languageFrame(g, h.child("mc_textclip34_1"));
              game::languageFrame(g, h.child("mc_textclip34_2"));
            },
            closeShortage});

  host.add({"researchclothgetend",
            [](mainclip& g, Clip& h) {
              game::armDialogButton(g, h.child("btn_yes22"), [&g] {
                if (g.researchClothGetEnd) g.researchClothGetEnd(g);
                game::messageMCClose(g);
              });
              const auto row = data::researchRow(g.researchItemTyp, g.researchItemNo);
              Clip& cloth = h.child("mc_cloth22");
              cloth.setVisible(row.has_value());
              if (row) cloth.gotoAndStop("c" + std::to_string(row->clothNumber));
              game::languageFrame(g, h.child("mc_textclip22_1"));
              game::languageFrame(g, h.child("mc_textclip22_2"));
            },
            [](mainclip& g) {
              if (g.researchClothGetEnd) g.researchClothGetEnd(g);
              game::messageMCClose(g);
            }});
}

}  // namespace hub
