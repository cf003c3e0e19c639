// The fashion magazine's dialogs: the buy of an item with its wait, its end and a refused save's notice.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "data/magazine.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "hub/purchase_confirm.h"
#include "sidegames/magazine_screen.h"
#include "stage/clip.h"
#include "stage/stage.h"

namespace sidegames {

namespace {

using game::mainclip;
using stage::Clip;

constexpr int boughtSound = 41, gainSound = 51;

// The item being bought, on its picture and by its name in the player's language.
void showBuyItem(mainclip& game, Clip& host, const std::string& picture, const std::string& name) {
  const int page = game.fashionMagazineBuyItemTyp, item = game.fashionMagazineBuyItemNo;
  const std::string label = magazineItemLabel(page, item);
  Clip& pic = host.child(picture);
  if (pic.hasLabel(label)) pic.gotoAndStop(label);
  if (name.empty()) return;
  const auto row = data::magazineItem(page, item);
  host.child(name).setText(row ? game.stage.words().get(row->nameKey, game.gameLanguage) : "");
}

// The magazine redraws the page it shows, with what the player holds here.
void magazineRedraw(mainclip& game) {
  if (game.gameMenuNum == magazineMenuNum && game.fashionMagazineMenuSet) game.fashionMagazineMenuSet(game);
}

void buyDoneClose(mainclip& game) {
  fashionMagazineItemBuyEnd(game);
  game::messageMCClose(game);
}

// A refused or broken item save ends the wait: the notice says the item stays the player's, and its OK
// closes the dialog over the page drawn again (the item held, the currency paid once).
void buyFailDone(mainclip& game) {
  buyDoneClose(game);
  magazineRedraw(game);
}

bool buyWaitFailProc(mainclip& game) {
  const bool opening = game.isMessageNum == 1 && game.isMessageFrame == "fashionmagazineitembuying";
  if (!game::messageMCShows(game, "fashionmagazineitembuying") && !opening) return false;
  Clip& fail = game.messageMC->clip().child("mc_fail42");
  if (fail.visible()) return true;  // a second refusal needs nothing more
  if (game.shopItemSaveTypNum == 4) game.shopItemSaveTypNum = 0;
  fail.setVisible(true);
  game::languageFrame(game, fail.child("mc_textclip42_1"));
  game::languageFrame(game, fail.child("mc_textclip42_2"));
  game::armDialogButton(game, fail.child("btn_yes42"), [&game] { buyFailDone(game); });
  game::gameEffectSound(game, 1);
  return true;
}

}  // namespace

void addMagazineDialogs(mainclip& game) {
  // The shop's waits keep theirs: the magazine's wait is asked first.
  game.waitDialogFailProc = [next = game.waitDialogFailProc](mainclip& g) {
    return buyWaitFailProc(g) || (next && next(g));
  };
  game::PopupHost& host = *game.messageMC;

  host.add({"fashionmagazineitembuy",
            [](mainclip& g, Clip& h) {
              hub::armPurchaseYes(g, h.child("btn_yes30"), [&g] {
                const int typ = g.fashionMagazineBuyItemPriceTyp;
                if (typ < 1 || typ > 5) return false;
                hub::purchaseConfirm(g, static_cast<data::RewardKind>(typ), g.fashionMagazineBuyItemPrice,
                                     std::nullopt, "fashionmagazineitembuying",
                                     [&g] { fashionMagazineItemBuyProc(g); });
                return true;
              });
              game::armDialogButton(g, h.child("btn_no30"), [&g] { game::messageMCClose(g); });
              showBuyItem(g, h, "mc_itemdp30", "txt_name30");
              h.child("mc_pricetyp30").gotoAndStop(std::clamp(g.fashionMagazineBuyItemPriceTyp, 1, 5));
              h.child("txt_price30").setText(std::to_string(g.fashionMagazineBuyItemPrice));
              game::languageFrame(g, h.child("mc_textclip30"));
            },
            [](mainclip& g) { game::messageMCClose(g); }});

  // The wait takes no back key; its reply (or its failure notice) moves on.
  host.add({"fashionmagazineitembuying",
            [](mainclip& g, Clip& h) {
              h.child("mc_fail42").setVisible(false);
              showBuyItem(g, h, "mc_itemdp32", "");
            },
            [](mainclip& g) {
              if (g.messageMC->clip().child("mc_fail42").visible()) buyFailDone(g);
            }});

  host.add({"fashionmagazineitembuydone",
            [](mainclip& g, Clip& h) {
              game::armDialogButton(g, h.child("btn_yes31"), [&g] { buyDoneClose(g); });
              showBuyItem(g, h, "mc_itemdp31", "txt_name31");
              game::languageFrame(g, h.child("mc_textclip31"));
              game::gameEffectSound(g, boughtSound);
            },
            buyDoneClose});

  host.add(
      {"fashionmagazinegain",
       [](mainclip& g, Clip& h) {
         game::armDialogButton(g, h.child("btn_yes35"), [&g] { game::messageMCClose(g); });
         const int page = std::clamp(g.fashionMagazineGainNum, 1, 8);
         h.child("mc_cloth35").gotoAndStop(page);
         h.child("txt_name35").setText(g.stage.words().get("item.5." + std::to_string(page), g.gameLanguage));
         game::languageFrame(g, h.child("mc_textclip35_1"));
         game::languageFrame(g, h.child("mc_textclip35_2"));
         game::gameEffectSound(g, gainSound);
       },
       [](mainclip& g) { game::messageMCClose(g); }});
}

}  // namespace sidegames
