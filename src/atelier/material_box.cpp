// The atelier's material box panel: the fourteen kinds held against the box's capacity, ten more or a
// fill to the top for gold, and the note when the gold falls short.
#include <algorithm>
#include <string>

#include "atelier/atelier.h"
#include "atelier/desk.h"
#include "data/limits.h"
#include "day/ready_dialog.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "rules/materials.h"
#include "stage/clip.h"

namespace atelier {

using game::mainclip;
using stage::Clip;

namespace {

Clip& boxPanel(Atelier& a) {
  return a.clip().child("mc_materialboxclip");
}

// A buy button's press: only while it shows it can buy and the box has the room it needs.
void materialBuyPress(Atelier& a, int kind, const std::string& button, std::int64_t roomNeeded,
                      void (*buy)(mainclip&, int)) {
  mainclip& game = a.game;
  game::focus0(game);
  if (boxPanel(a).child(button + std::to_string(kind)).currentFrame() != 2) return;
  if (day::materialRoom(game, kind) < roomNeeded) return;
  a.materialBuyKindNum = kind;
  buy(game, kind);
  game::gameEffectSound(game, 15);
}

}  // namespace

void materialboxMoveStart(Atelier& a, int direction) {
  game::focus0(a.game);
  Clip& panel = boxPanel(a);
  if (a.materialbox.isMove == 1) return;
  if (direction == 2) {
    materialBoxLanguageSet(a);
    materialBoxNumSet(a);
  }
  a.materialbox.start(panel, direction);
}

// Ten more while ten places are free, a fill while one is; a kind held past the box (a larger box given
// back, or an old record) counts as full.
void materialBoxNumSet(Atelier& a) {
  mainclip& game = a.game;
  Clip& panel = boxPanel(a);
  for (int k = 1; k <= data::currentMaterialKindNum; ++k) {
    const std::int64_t room = day::materialRoom(game, k);
    const auto& list = game.materialHoldInfoArray;
    const int units = static_cast<std::size_t>(k) <= list.size() ? list[static_cast<std::size_t>(k - 1)] : 0;
    panel.child("btn_mplus5_" + std::to_string(k)).gotoAndStop(room >= 10 ? 2 : 1);
    Clip& full = panel.child("btn_mfull5_" + std::to_string(k));
    full.gotoAndStop(room >= 1 ? 2 : 1);
    game::languageFrame(game, full.child("mc_textclip"));
    panel.child("txt_materialnum5_" + std::to_string(k))
        .setText(std::to_string(units) + "/" + std::to_string(game.materialBoxMaxNum));
  }
}

// The buttons keep their look until the purchase's save answers, so the room is read again at the press:
// a second press in that time buys no more than the box takes.
void btnMplusProc5(Atelier& a, int kind) {
  materialBuyPress(a, kind, "btn_mplus5_", 10, [](mainclip& g, int k) { rules::materialTenBuy(g, k, 10); });
}

void btnMfullProc5(Atelier& a, int kind) {
  materialBuyPress(a, kind, "btn_mfull5_", 1, [](mainclip& g, int k) { rules::materialFullBuy(g, k); });
}

// The note rises over the row whose button asked, in the player's language.
void atelierGoldShortageSet(Atelier& a) {
  Clip& panel = boxPanel(a);
  Clip& note = panel.child("mc_shortagegold");
  if (a.materialBuyKindNum >= 1 && a.materialBuyKindNum <= data::currentMaterialKindNum) {
    const Clip& ten = panel.child("btn_mplus5_" + std::to_string(a.materialBuyKindNum));
    note.setPos(std::clamp(ten.x() + 30, 100.0, 496.0), ten.y() - 36);
  }
  note.gotoAndPlay(2);
  game::languageFrame(a.game, note.child("mc_textclip"));
}

void materialBoxInitSet(Atelier& a) {
  Clip& panel = boxPanel(a);
  a.atelierclip().child("mc_materialbox").onRelease([&a](stage::PointerEvent&) {
    materialboxMoveStart(a, 2);
    game::gameEffectSound(a.game, 25);
  });
  panel.child("btn_x").onRelease([&a](stage::PointerEvent&) {
    materialboxMoveStart(a, 1);
    game::gameEffectSound(a.game, 1);
  });
  for (int k = 1; k <= data::currentMaterialKindNum; ++k) {
    game::armButton(panel.child("btn_mplus5_" + std::to_string(k)), [&a, k] { btnMplusProc5(a, k); });
    game::armButton(panel.child("btn_mfull5_" + std::to_string(k)), [&a, k] { btnMfullProc5(a, k); });
  }
}

void materialBoxLanguageSet(Atelier& a) {
  Clip& panel = boxPanel(a);
  game::languageFrame(a.game, panel.child("mc_textclip"));
  for (int k = 1; k <= data::currentMaterialKindNum; ++k)
    game::languageFrame(a.game, panel.child("btn_mfull5_" + std::to_string(k)).child("mc_textclip"));
}

}  // namespace atelier
