// The floor and wallpaper commands (all, one-plus, one, move, cancel), the buy and apply buttons, and the
// all button's confirm step.
#include <cmath>
#include <string>
#include <vector>

#include "game/mainclip.h"
#include "game/shell.h"
#include "game/sound.h"
#include "manage/deco_purchase.h"
#include "manage/deco_screen.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "widgets/store_room.h"

namespace manage {

namespace {

using stage::Clip;

// A wall panel's width in the room's drawing: the even panels face the other way about their centre.
constexpr double kPanelWidth = 50;
// The floor clip stands this far above its tile's centre.
constexpr double kFloorRaise = 47;

// The keys' tray stands above its piece, and below it where above would run under the top bar: the keys'
// rest y in the clip, how far the tray drops, and the tray's top in the clip.
struct TrayPlace {
  double keysY, flip, top;
};
constexpr TrayPlace trayPlaces[] = {{0, 0, 0}, {-33, 154, -68}, {-199, 250, -234}};
constexpr double topBarBottom = 50;  // in stage units
constexpr const char* commandKeys[] = {"btn_all", "btn_oneplus", "btn_one", "btn_move", "btn_x"};

std::string pieceName(int kind, int n) {
  return (kind == 1 ? "mc_floor" : "mc_wallpaper") + std::to_string(n);
}

// The preview's place while browsing, by store size.
double browsingY(int storeSize) {
  return storeSize == 2 ? -50 : storeSize == 3 ? 30 : 0;
}

// The funds test of one and one-plus: laying an owned copy always passes; buying needs the price.
enum class Funds { Pass, ShortBrooch, ShortGold, Free };
Funds fundsFor(const game::mainclip& game, int installMode) {
  if (installMode == 2) return Funds::Pass;
  if (game.decoItemPriceTyp == 1)
    return game.qmBroochNum >= game.decoItemPrice ? Funds::Pass : Funds::ShortBrooch;
  if (game.decoItemPriceTyp == 2)
    return game.qmGoldNum >= game.decoItemPrice ? Funds::Pass : Funds::ShortGold;
  return Funds::Free;
}

}  // namespace

void DecorationScreen::wireCommands() {
  for (int kind = 1; kind <= 2; ++kind) {
    Clip& command = commandclip(kind);
    const char* const buttons[] = {"btn_all", "btn_oneplus", "btn_one", "btn_move", "btn_x"};
    for (int c = 1; c <= 5; ++c)
      command.child(buttons[c - 1]).onPress([this, kind, c](stage::PointerEvent& e) {
        commandPress = e.stagePos;
        mcCommandclipProc(kind, c);
      });
    Clip& move = command.child("btn_move");
    move.onRelease([this, kind](stage::PointerEvent&) { mcCommandclipDrop(kind); });
    move.onReleaseOutside([this, kind](stage::PointerEvent&) { mcCommandclipDrop(kind); });
    // The confirm step listens for OK and NO whenever the all button shows it.
    Clip& all = command.child("btn_all");
    Clip* allPtr = &all;
    all.setFrameScript(2, [this, allPtr] {
      allPtr->child("mc_ok").onPress([this](stage::PointerEvent&) { mcOk(); });
      allPtr->child("mc_no").onPress([this](stage::PointerEvent&) { mcNo(); });
    });
  }
  // The lower panel's buy and apply buttons, where the panel draws them.
  if (Clip* buy = uimenu().find("btn_decoitembuy"))
    buy->onPress([this](stage::PointerEvent&) { btnDecoItembuy(); });
  if (Clip* apply = uimenu().find("btn_decoinfosave"))
    apply->onPress([this](stage::PointerEvent&) { btnDecoInfoSave(); });
  game.decoSaveAnswered = [this](game::mainclip&) { decoSaveAnswered(); };
}

void DecorationScreen::mcCommandclipProc(int kind, int command) {
  game::focus0(game);
  game::gameEffectSound(game, 36);
  if (kind != 1 && kind != 2) return;
  Clip& clip = commandclip(kind);
  const int sub = categorySubMenuNum, item = categoryItemNum;
  switch (command) {
    case 1:
      if (commandSaveKind != 0) return;  // a laying's save is unanswered
      if (clip.child("btn_all").currentFrame() == 1)
        commandclipAllProc(sub, item);
      else if (clip.child("btn_all").currentFrame() == 3)
        decoItemFloorAllBuyPopUp(game);
      return;
    case 2:
      if (clip.child("btn_oneplus").currentFrame() == 1) commandclipOneplusProc(sub);
      return;
    case 3:
      if (clip.child("btn_one").currentFrame() == 1) commandclipOneProc(sub);
      return;
    case 4:
      commandclipMoveProc(sub);
      return;
    case 5:
      commandclipBack(sub);
      return;
    default:
      return;
  }
}

void DecorationScreen::commandclipAllProc(int kind, int item) {
  if (kind != 1 && kind != 2) return;
  const std::vector<int>& layout = kind == 1 ? currentDecoNum1_1 : currentDecoNum1_2;
  const int max = kind == 1 ? game.currentStoreFloorMaxNum : game.currentStoreWallpaperMaxNum;
  auto& staged = kind == 1 ? decoFloorInstallArray : decoWallpaperInstallArray;
  Clip& all = commandclip(kind).child("btn_all");
  const int held = widgets::layoutEntry(*storeDecoHoldArray(game, kind), item - 1);
  int showing = 0, missing = 0;
  std::int64_t total = 0;
  for (int t = 1; t <= max; ++t) {
    if (widgets::layoutEntry(layout, t - 1) == item) ++showing;
    if (t > held) ++missing, total += game.decoItemPrice;
  }
  int spare = held - showing;
  if (spare > 0) {
    for (int t = 1; t <= max && spare > 0; ++t) {
      if (widgets::layoutEntry(layout, t - 1) == item) continue;
      staged[t] = item;
      commandTileRedraw(kind, t, item);
      if (--spare == 0) all.gotoAndStop(2);
    }
    // Fewer tiles lack the design than there are spare copies: every one of them is staged.
    if (spare > 0) all.gotoAndStop(2);
    return;
  }
  game.decoItemFloorWallpaperAllBuyNo = missing;
  game.decoItemFloorWallpaperAllPrice = total;
  all.gotoAndStop(3);
  Clip& currency = all.child("mc_pricetyp");
  currency.setVisible(game.decoItemPriceTyp >= 1 && game.decoItemPriceTyp <= currency.totalFrames());
  if (currency.visible()) currency.gotoAndStop(game.decoItemPriceTyp);
  all.child("txt_price").setText(std::to_string(total));
  for (int t = 1; t <= max; ++t) commandTileRedraw(kind, t, item);
}

void DecorationScreen::commandclipOneplusProc(int kind) {
  if ((kind != 1 && kind != 2) || commandSaveKind != 0) return;
  const int mode = kind == 1 ? floorInstallMode : wallpaperInstallMode;
  Clip& button = commandclip(kind).child("btn_oneplus");
  if (!layCopyFunded(kind, button)) return;
  // Laying an owned copy shows no press; either way the command waits for this save's answer, so that
  // quick presses cannot outrun the spare copies or pay twice for a tile.
  if (mode == 1) button.gotoAndPlay(2);
  commandSaveKind = kind;
  const int item = categoryItemNum;
  if (mode == 1)
    decoItemFloorWallpaperBuyProc(game, 1);
  else
    decoItemFloorWallpaperInstallProc(game, 1);
  game::gameEffectSound(game, 37);
  const int here = kind == 1 ? currentFloorPosNum : currentWallpaperPosNum;
  commandTileRedraw(kind, here, item);
  const std::vector<int>& layout = kind == 1 ? currentDecoNum1_1 : currentDecoNum1_2;
  const int max = kind == 1 ? game.currentStoreFloorMaxNum : game.currentStoreWallpaperMaxNum;
  const int next = widgets::firstPieceWithout(layout, max, item);
  if (next == 0) {
    commandclipBack(kind);
    return;
  }
  const int size = game.storeSizeTypNum;
  viewclip1().setY(kind == 1 ? (size == 2 ? -50 : -30) : (size == 2 ? 60 : 80));
  uimenu().setVisible(false);
  commandclipStand(kind, next);
  commandclip(kind)
      .child(kind == 1 ? "mc_floor" : "mc_wallpaper")
      .gotoAndStop((kind == 1 ? "fl" : "wa") + std::to_string(item));
}

void DecorationScreen::commandclipOneProc(int kind) {
  if ((kind != 1 && kind != 2) || commandSaveKind != 0) return;
  const int mode = kind == 1 ? floorInstallMode : wallpaperInstallMode;
  Clip& button = commandclip(kind).child("btn_one");
  if (!layCopyFunded(kind, button)) return;
  button.gotoAndPlay(2);
  commandSaveKind = kind;
  if (mode == 1)
    decoItemFloorWallpaperBuyProc(game, 2);
  else
    decoItemFloorWallpaperInstallProc(game, 2);
  game::gameEffectSound(game, 37);
  commandTileRedraw(kind, kind == 1 ? currentFloorPosNum : currentWallpaperPosNum, categoryItemNum);
}

bool DecorationScreen::layCopyFunded(int kind, stage::Clip& button) {
  switch (fundsFor(game, kind == 1 ? floorInstallMode : wallpaperInstallMode)) {
    case Funds::Pass:
      return true;
    case Funds::ShortBrooch:
      button.gotoAndPlay("shortagebrooch");
      return false;
    case Funds::ShortGold:
      button.gotoAndPlay("shortagegold");
      return false;
    case Funds::Free:
      return false;
  }
  return false;
}

void DecorationScreen::commandclipMoveProc(int kind) {
  if (kind != 1 && kind != 2) return;
  Clip& room = viewclip1();
  auto at = [&room, kind](int n) -> Clip& { return room.child(pieceName(kind, n)); };
  // Within the largest store whatever its size: the tiles' corners 1, 50, 57 and 64, the walls' ends.
  stage::Rect bounds;
  if (kind == 1) {
    bounds = {at(50).x(), at(1).y() - kFloorRaise, at(64).x() - at(50).x(), at(57).y() - at(1).y()};
  } else {
    bounds = {at(15).x(), at(1).y(), at(16).x() - at(15).x(), at(15).y() - at(1).y()};
  }
  commandclip(kind).startDrag(commandPress, &bounds);
  if (kind != 2) return;
  wallpaperFacing = std::make_unique<stage::FrameHook>(game.stage, [this] {
    Clip& command = commandclip(2);
    Clip& first = viewclip1().child("mc_wallpaper1");
    const bool leftWall = command.x() <= first.x() + std::floor(kPanelWidth / 2);
    command.child("mc_wallpaper").setScaleX(leftWall ? 1 : -1);
  });
}

void DecorationScreen::mcCommandclipDrop(int kind) {
  if (kind != 1 && kind != 2) return;
  commandclip(kind).stopDrag();
  if (kind == 2) wallpaperFacing.reset();
  commandclipMoveHitCheck(categorySubMenuNum);
}

void DecorationScreen::commandclipMoveHitCheck(int kind) {
  if (kind != 1 && kind != 2) return;
  Clip& command = commandclip(kind);
  const Clip& spot = command.child(kind == 1 ? "mc_floor" : "mc_wallpaper").child("mc_hit");
  const int max = kind == 1 ? game.currentStoreFloorMaxNum : game.currentStoreWallpaperMaxNum;
  const std::vector<int>& layout = kind == 1 ? currentDecoNum1_1 : currentDecoNum1_2;
  int& here = kind == 1 ? currentFloorPosNum : currentWallpaperPosNum;
  for (int t = 1; t <= max; ++t) {
    if (!viewclip1().child(pieceName(kind, t)).child("mc_hit").hitTestObject(spot)) continue;
    game::gameEffectSound(game, 36);
    // A tile that shows the design already takes no copy: the clip goes back to its own tile.
    commandclipStand(kind, widgets::layoutEntry(layout, t - 1) == categoryItemNum ? here : t);
    return;
  }
  commandclipStand(kind, here);
}

void DecorationScreen::commandclipStand(int kind, int pos) {
  if (pos < 1) return;
  Clip& command = commandclip(kind);
  const Clip& piece = viewclip1().child(pieceName(kind, pos));
  if (kind == 1) {
    currentFloorPosNum = game.decoItemFloorPosNum = pos;
    command.setPos(piece.x(), piece.y() - kFloorRaise);
    trayFacing(kind);
    return;
  }
  // The room's panels turn about their centres, so the clip stands on the panel's x on either wall and
  // its sample faces as the panel does.
  currentWallpaperPosNum = game.decoItemWallpaperPosNum = pos;
  command.setPos(piece.x(), piece.y());
  command.child("mc_wallpaper").setScaleX(pos % 2 == 1 ? 1 : -1);
  trayFacing(kind);
}

void DecorationScreen::trayFacing(int kind) {
  Clip& command = commandclip(kind);
  const TrayPlace& t = trayPlaces[kind == 1 ? 1 : 2];
  const bool below = command.stageMatrix().apply({0, t.top}).y < topBarBottom;
  command.child("mc_tray").gotoAndStop(below ? 2 : 1);
  for (const char* key : commandKeys) command.child(key).setY(t.keysY + (below ? t.flip : 0));
}

void DecorationScreen::commandTileRedraw(int kind, int t, int m) {
  if (t < 1) return;
  widgets::storeRoomLayerClear(viewclip1().child(pieceName(kind, t)).child("mc_load"));
  if (kind == 1)
    decoFloorAddClip(t, m);
  else
    decoWallpaperAddClip(t, m);
}

void DecorationScreen::commandclipBack(int kind) {
  floorInstallMode = wallpaperInstallMode = 0;
  decoFloorInstallArray.clear();
  decoWallpaperInstallArray.clear();
  endCommandSave();
  wallpaperFacing.reset();
  viewclip1().setY(browsingY(game.storeSizeTypNum));
  uimenu().setVisible(true);
  if (categorySubMenuNum == 1 || categorySubMenuNum == 2) {
    Clip& command = commandclip(categorySubMenuNum);
    command.stopDrag();
    command.setPos(-460, 0);
  }
  if (kind == 1 || kind == 2) {
    commandclip(kind).child(kind == 1 ? "mc_floor" : "mc_wallpaper").gotoAndStop(kind == 1 ? "fl0" : "wa0");
    const std::vector<int>& saved = kind == 1 ? prevDecoNum1_1 : prevDecoNum1_2;
    const int max = kind == 1 ? game.currentStoreFloorMaxNum : game.currentStoreWallpaperMaxNum;
    for (int t = 1; t <= max; ++t) commandTileRedraw(kind, t, widgets::layoutEntry(saved, t - 1));
  }
  decoVisibleTrue();
  game::gameEffectSound(game, 36);
}

void DecorationScreen::decoVisibleFalse() {
  decoModeNum = 1;
  for (const char* name : {"mc_menu1", "mc_menu2", "mc_category1", "mc_category2"})
    if (Clip* c = clip().find(name)) c->setVisible(false);
  Clip& room = viewclip1();
  for (const char* name :
       {"mc_clothrack1", "mc_clothrack2", "mc_clothrack3", "mc_sundryrack1", "mc_sundryrack2",
        "mc_dressroom1", "mc_packingstand1", "mc_counter1", "mc_mannequin1", "mc_mannequin2"})
    room.child(name).setVisible(false);
}

void DecorationScreen::decoVisibleTrue() {
  decoModeNum = 0;
  for (const char* name : {"mc_menu1", "mc_menu2", "mc_category1", "mc_category2"})
    if (Clip* c = clip().find(name)) c->setVisible(true);
  Clip& room = viewclip1();
  const int size = game.storeSizeTypNum;
  for (const char* name : {"mc_clothrack1", "mc_clothrack2", "mc_sundryrack1", "mc_dressroom1",
                           "mc_packingstand1", "mc_counter1", "mc_mannequin1", "mc_mannequin2"})
    room.child(name).setVisible(true);
  room.child("mc_clothrack3").setVisible(size >= 2);
  room.child("mc_sundryrack2").setVisible(size >= 3);
}

void DecorationScreen::btnDecoItembuy() {
  game::focus0(game);
  const int frame = uimenu().child("btn_decoitembuy").currentFrame();
  const bool floorOrWall = categorySubMenuNum == 1 || categorySubMenuNum == 2;
  if ((frame == 1 || frame == 2) && floorOrWall) {
    decoInfoViewProc(categoryItemNum);
    floorWallpaperCommandView(categoryItemNum);
  } else if (frame == 1) {
    game::messageMCOpen(game, "decoitembuy");
    game::gameEffectSound(game, 2);
  }
}

void DecorationScreen::btnDecoInfoSave() {
  game::focus0(game);
  uimenu().child("btn_decoinfosave").setVisible(false);
  decoInfoSaveProc(game, categoryMenuNum);
  game::gameEffectSound(game, 38);
}

void DecorationScreen::mcOk() {
  const int kind = categorySubMenuNum;
  if (kind != 1 && kind != 2) return;
  commandclip(kind).child("btn_all").gotoAndPlay("buy");
  commandSaveKind = kind;
  decoItemFloorWallpaperAllInstallProc(game);
  game::gameEffectSound(game, 37);
}

void DecorationScreen::mcNo() {
  commandclipBack(categorySubMenuNum);
}

void DecorationScreen::decoSaveAnswered() {
  for (int kind = 1; kind <= 2; ++kind)
    for (const char* name : {"btn_oneplus", "btn_one"}) commandclip(kind).child(name).gotoAndStop(1);
  if (orphanedSaves == 0) {
    commandSaveKind = 0;
    return;
  }
  // The answer to a laying whose command was cancelled or left: it neither places nor closes a command
  // that no longer runs (while another laying waits, the answer is that one's to act on).
  --orphanedSaves;
  const bool placing = game.decoBuyTypNum == 2 || game.decoBuyTypNum == 3 || game.decoBuyTypNum == 11;
  if (commandSaveKind != 0 || !placing) return;
  game.decoBuyTypNum = 0;
  game.decoInstallTypNum = 0;
  if (game.gameMenuNum == 3 && decoModeNum == 0) decoInfoViewProc(categoryItemNum);
}

void DecorationScreen::endCommandSave() {
  if (commandSaveKind != 0) ++orphanedSaves;  // its answer is still to come and finds the command over
  commandSaveKind = 0;
}

void DecorationScreen::commandModeReset() {
  decoModeNum = 0;
  floorInstallMode = wallpaperInstallMode = 0;
  decoFloorInstallArray.clear();
  decoWallpaperInstallArray.clear();
  endCommandSave();
  wallpaperFacing.reset();
  for (int kind = 1; kind <= 2; ++kind) {
    Clip& command = commandclip(kind);
    command.stopDrag();
    command.setPos(-460, 0);
    for (const char* name : {"btn_all", "btn_oneplus", "btn_one"}) command.child(name).gotoAndStop(1);
    command.child(kind == 1 ? "mc_floor" : "mc_wallpaper").gotoAndStop(kind == 1 ? "fl0" : "wa0");
  }
  decoVisibleTrue();
  uimenu().setVisible(true);
}

}  // namespace manage
