#include "hub/advert_dialogs.h"

#include <string>

#include "data/adverts.h"
#include "game/fields.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "hub/owed_charge.h"
#include "record/shown_text.h"
#include "rules/price_check.h"
#include "rules/prices.h"
#include "rules/wallet.h"
#include "server/board_loads.h"
#include "server/link.h"
#include "stage/clip.h"
#include "stage/stage.h"

namespace hub {

using game::mainclip;
using stage::Clip;

namespace {

constexpr int tutorialAdvert = 19;
// Kept on the device while an advert waits for the board's answer: its price and its text.
constexpr std::string_view owedAdvertKey = "advertOwed";

std::string words(mainclip& game, const char* key) {
  return game.stage.words().get(key, game.gameLanguage);
}

// The row of "adver" that chooses `length`; it holds that length's words and price.
std::string rowOf(int length) {
  return "btn_blank4_" + std::to_string(length);
}

int hoursOf(int length) {
  const auto row = data::advertRow(length);
  return row ? row->hours : 0;
}

// The dialog closes without an advert: what was typed goes with it.
void closeAdver(mainclip& game) {
  game.selectAdverExpText.clear();
  game::messageMCClose(game);
}

void btnBlankProc4(mainclip& game, Clip& host, int length) {
  game.selectAdverTypNum = length;
  host.child("mc_checkview4").setY(adverCheckY[length - 1]);
  game::gameEffectSound(game, 17);
}

void adverPriceSet4(mainclip& game, Clip& host) {
  for (int k = 1; k <= data::advertLengthCount; ++k)
    host.at(rowOf(k) + ".txt_adverprice" + std::to_string(k))
        .setText(std::to_string(rules::adverPrice(game, k)));
  if (game.tutorialDataInfoArray[tutorialAdvert - 1] == 0 && game.isTutorialModeNum == 0 && game.tutoMCOpen)
    game.tutoMCOpen(game, tutorialAdvert);
}

void btnYes4(mainclip& game, Clip& host) {
  game::focus0(game);
  const std::string text = host.child("txt_advertext4").text();
  if (adverTextMissing(game, text)) {
    host.child("txt_msg4").setText(words(game, "advert.empty"));
    return;
  }
  // The board would refuse it: said here, before the player is asked to place a line that shows nothing.
  if (!record::showsText(text)) {
    host.child("txt_msg4").setText(words(game, "advert.unreadable"));
    return;
  }
  const auto check = rules::checkPrice(game, data::RewardKind::Brooch, rules::adverPrice(game));
  if (!check.covered) {
    game.messageMC->moveTo(std::string(check.shortage));
    return;
  }
  game.selectAdverExpText = text;
  game.messageMC->moveTo("adverpopup");
  game::gameEffectSound(game, 1);
}

void adverEnter(mainclip& g, Clip& h) {
  game::armDialogButton(g, h.child("btn_no4"), [&g] { closeAdver(g); });
  adverPriceSet4(g, h);
  Clip& field = h.child("txt_advertext4");
  // Every tap on the field starts the text afresh.
  field.onClick([&g, &h, &field](stage::PointerEvent&) {
    g.stage.focus(&field);
    field.setText("");
    h.child("txt_msg4").setText("");
  });
  // Back from the confirmation or a refusal the player finds the text asked for.
  field.setText(g.selectAdverExpText);
  h.child("txt_msg4").setText("");
  for (int k = 1; k <= data::advertLengthCount; ++k)
    game::armButton(h.child(rowOf(k)), [&g, &h, k] {
      game::focus0(g);
      btnBlankProc4(g, h, k);
    });
  game::armButton(h.child("btn_yes4"), [&g, &h] { btnYes4(g, h); });
  btnBlankProc4(g, h, 1);
  for (int k : {1, 2, 3, 7, 8}) game::languageFrame(g, h.child("mc_textclip4_" + std::to_string(k)));
  for (int k = 1; k <= data::advertLengthCount; ++k)
    game::languageFrame(g, h.at(rowOf(k) + ".mc_textclip4_" + std::to_string(k + 3)));
  game::languageFrame(g, h.at("btn_yes4.mc_textclip"));
}

void adverPopupEnter(mainclip& g, Clip& h) {
  game::armButton(h.child("btn_no9"), [&g] {
    game::focus0(g);
    g.messageMC->moveTo("adver");
    game::gameEffectSound(g, 2);
  });
  game::armDialogButton(g, h.child("btn_yes9"), [&g] {
    g.messageMC->moveTo("advering");
    rules::adverProc(g);  // prices the advert and sends it; nothing is charged yet
  });
  h.child("txt_advertext9").setText(g.selectAdverExpText);
  h.child("txt_time9").setText(std::to_string(hoursOf(g.selectAdverTypNum)));
  for (int k = 1; k <= 3; ++k) game::languageFrame(g, h.child("mc_textclip9_" + std::to_string(k)));
}

// The result is taken in: a half-price offer is used up with it, and the story of category 2 may follow.
void adverEndConfirm(mainclip& game) {
  if (game.storyEventDiscountTypNum6 == 1) {
    if (game.storyEventDoneProc) game.storyEventDoneProc(game, game.storyEventCategory);
    game.storyEventDiscountTypNum6 = 0;
  }
  closeAdver(game);
  if (game.storyEventTyp2Proc) game.storyEventTyp2Proc(game, 2);
}

void adverEndEnter(mainclip& g, Clip& h) {
  game::armDialogButton(g, h.child("btn_yes10"), [&g] { adverEndConfirm(g); });
  h.child("txt_time10").setText(std::to_string(hoursOf(g.selectAdverTypNum)));
  game::languageFrame(g, h.child("mc_textclip10"));
}

// Back on "adver" with the reason the board gave; nothing was charged.
void adverRefused(mainclip& game, const char* reason) {
  if (!game::messageMCShows(game, "advering")) return;
  game.messageMC->moveTo("adver");
  game.messageMC->clip().child("txt_msg4").setText(words(game, reason));
}

const server::CallKind adRegistration{
    .endpoint = "func_No20",
    .fields = {"pt", "ino"},
    .reply =
        [](server::Link& link, const server::Json& reply, const server::Request&) {
          mainclip& game = link.game();
          owedChargeDrop(game, owedAdvertKey);
          if (server::resultOf(reply) != "ok") {
            // The board refuses a full day, and a text that would show blank or turned around.
            const char* reason = "advert.failed";
            if (server::resultOf(reply) == "error" && server::hasMessage(reply, "OverFlow"))
              reason = "advert.overflow";
            if (server::resultOf(reply) == "error" && server::hasMessage(reply, "NotInputParamter"))
              reason = "advert.unreadable";
            adverRefused(game, reason);
            return;
          }
          rules::broochMinusProc(game, game.adverUseBroochNum);
          if (game::messageMCShows(game, "advering")) game.messageMC->moveTo("adverend");
          server::zgQuillaModeAdDataLoad(game);
        },
    // A reply that cannot be read places nothing that the player knows of: the dialog says so. The server
    // may still have placed it, so what it would cost stays kept.
    .unusable = [](server::Link& link,
                   const server::Request&) { adverRefused(link.game(), "advert.failed"); },
};

}  // namespace

bool adverTextMissing(const mainclip& game, const std::string& text) {
  const stage::Words& w = game.stage.words();
  // Blanks alone would run as an empty banner on the other owners' maps.
  return game::trim(text).empty() || text == w.get("advert.empty", "ko") ||
         text == w.get("advert.empty", "en");
}

void zgQuillaModeAdRegistrationSave(mainclip& game, int length, const std::string& text) {
  owedChargeKeep(game, owedAdvertKey, {std::to_string(game.adverUseBroochNum), text});
  game.link->send(adRegistration, {std::to_string(length), text});
}

namespace {

// After the board has loaded: an advert whose answer never came is charged when the board runs it.
void advertOwedSettle(mainclip& game) {
  const std::vector<std::string> owed = owedCharge(game, owedAdvertKey);
  if (owed.size() != 2 || game::messageMCShows(game, "advering")) return;
  owedChargeDrop(game, owedAdvertKey);
  const std::string uid = std::to_string(game.myUid);
  for (std::size_t i = 0; i < game.adVerUserUidInfo.size() && i < game.adVerTextExpInfo.size(); ++i)
    if (game.adVerUserUidInfo[i] == uid && game.adVerTextExpInfo[i] == owed[1]) {
      rules::broochMinusProc(game, game::toInt(owed[0]).value_or(0));
      return;
    }
}

}  // namespace

void addAdvertDialogs(mainclip& game) {
  game::PopupHost& host = *game.messageMC;
  host.add({"adver", adverEnter, closeAdver});
  host.add({"adverpopup", adverPopupEnter, [](mainclip& g) { g.messageMC->moveTo("adver"); }});
  host.add({"advering", {}, {}});  // waits for the board; the back key does nothing
  host.add({"adverend", adverEndEnter, adverEndConfirm});
  game.zgQuillaModeAdRegistrationSave = zgQuillaModeAdRegistrationSave;
  game.advertBoardLoadedProc = advertOwedSettle;
}

}  // namespace hub
