// The mystery house's dialogs: the prize notices with their costumes, and a refused prize save's end.
#include <string>

#include "data/limits.h"
#include "data/magazine.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "sidegames/mystery_screen.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "stage/text.h"

namespace sidegames {

namespace {

using game::mainclip;
using stage::Clip;

MysteryScreen* mystery(mainclip& game) {
  return dynamic_cast<MysteryScreen*>(game.menuMC[mysteryMenuNum]);
}

std::string word(const mainclip& game, const std::string& key) {
  return game.stage.words().get(key, game.gameLanguage);
}

// A prize dialog's close, by its OK (with effect 1) or the back key: the event item's costume follows.
void prizeClose(mainclip& game) {
  game::messageMCClose(game);
  if (auto* m = mystery(game)) m->prizeDialogClosed();
}

void armPrizeOk(mainclip& game, Clip& button) {
  game::armDialogButton(game, button, [&game] { prizeClose(game); });
}

// A costume notice (dialog n): the costume's picture, its two lines in the player's language, effect 41.
void showCloth(mainclip& game, Clip& host, const std::string& n, int number) {
  host.child("mc_cloth" + n).gotoAndStop("c" + std::to_string(number));
  game::languageFrame(game, host.child("mc_textclip" + n + "_1"));
  game::languageFrame(game, host.child("mc_textclip" + n + "_2"));
  game::gameEffectSound(game, 41);
}

// A refused prize save ends the wait on the screen, not in the connection error. The special costume's save
// may fail after the player has left the house, before its notice was ever shown: the costume is not the
// player's yet, so the device lets go of it as the server did, and it may be won again.
bool rewardWaitFail(mainclip& game) {
  if (game.isMysteryHouseRewardWaiting == 0) return false;
  if (game.gameMenuNum != mysteryMenuNum) {
    if (game.isMysteryHouseRewardWaiting != 2) return false;
    game.isMysteryHouseRewardWaiting = 0;
    if (game.dataIsClothHoldTypNum == 7) game.dataIsClothHoldTypNum = 0;
    auto& held = game.clothHoldInfoArray7;
    const auto i = static_cast<std::size_t>(game.mysteryHouseReceiveSpecialClothNum - 1);
    if (game.mysteryHouseReceiveSpecialClothNum >= 1 && i < held.size()) held[i] = 0;
    return true;
  }
  if (auto* m = mystery(game)) m->rewardSaveFailed();
  return true;
}

}  // namespace

void addMysteryDialogs(mainclip& game) {
  game::PopupHost& host = *game.messageMC;

  host.add({"mysteryhousestart",
            [](mainclip& g, Clip& h) {
              game::armDialogButton(g, h.child("btn_yes49"), [&g] {
                auto* m = mystery(g);
                if (!m) return;
                m->misteryHouseStartCheck();
                // A shortage keeps the dialog, now on "broochshortage".
                if (game::messageMCShows(g, "mysteryhousestart")) game::messageMCClose(g);
              });
              game::armDialogButton(g, h.child("btn_no49"), [&g] { game::messageMCClose(g); });
              h.child("txt_price49").setText(std::to_string(data::mysteryHouseTryPrice(1)));
              game::languageFrame(g, h.child("mc_textclip49"));
            },
            {}});

  host.add({"mysteryhousereceivecloth",
            [](mainclip& g, Clip& h) {
              armPrizeOk(g, h.child("btn_yes43"));
              showCloth(g, h, "43", g.mysteryHouseReceiveClothNum);
            },
            prizeClose});

  host.add({"mysteryhousereceivemagazineitem",
            [](mainclip& g, Clip& h) {
              armPrizeOk(g, h.child("btn_yes44"));
              const int page = g.mysteryHouseReceiveMagazineTyp, item = g.mysteryHouseReceiveMagazineNum;
              const auto row = data::magazineItem(page, item);
              h.child("txt_name44").setText(row ? word(g, row->nameKey) : std::string{});
              Clip& dp = h.child("mc_itemdp44");
              dp.setVisible(row.has_value());
              if (row) dp.gotoAndStop("typ" + std::to_string(page) + "_" + std::to_string(item));
              game::languageFrame(g, h.child("mc_textclip44"));
              game::gameEffectSound(g, 41);
            },
            prizeClose});

  host.add({"mysteryhousereceiveitem",
            [](mainclip& g, Clip& h) {
              armPrizeOk(g, h.child("btn_yes45"));
              const int kind = g.mysteryHouseReceiveItemTyp;
              h.child("txt_name45").setText(word(g, "shop.5." + std::to_string(kind) + ".name"));
              h.child("txt_earn45").setText(std::to_string(g.mysteryHouseReceiveItemNum));
              h.child("mc_itemdp45").gotoAndStop("dp5_" + std::to_string(kind));
              game::languageFrame(g, h.child("mc_textclip45_1"));
              game::languageFrame(g, h.child("mc_textclip45_2"));
              game::gameEffectSound(g, 41);
            },
            prizeClose});

  // The special costume's notice waits for its OK: the back key leaves it.
  host.add({"mysteryhousereceivespecialcloth",
            [](mainclip& g, Clip& h) {
              game::armDialogButton(g, h.child("btn_yes47"), [&g] { game::messageMCClose(g); });
              showCloth(g, h, "47", g.mysteryHouseReceiveSpecialClothNum);
            },
            {}});

  auto otherWaits = game.waitDialogFailProc;
  game.waitDialogFailProc = [otherWaits](mainclip& g) {
    return rewardWaitFail(g) || (otherWaits && otherWaits(g));
  };
}

}  // namespace sidegames
