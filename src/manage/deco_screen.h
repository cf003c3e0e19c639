// The decoration screen (menu 3): a preview of the store or of the atelier above a panel of kinds, item
// lists and the panel of the item shown. The player previews and applies designs, buys fixtures, and lays
// the store's floor tiles and wall panels one by one, one after the other, or all at once with the
// command clip that stands on a tile of the preview. It lies over the map or over a running day.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "game/screen.h"
#include "stage/geometry.h"

namespace stage {
class Clip;
class FrameHook;
struct PointerEvent;
}  // namespace stage
namespace widgets {
class DragList;
}

namespace manage {

class DecorationScreen : public game::Screen {
 public:
  explicit DecorationScreen(game::mainclip& game);
  ~DecorationScreen() override;

  // ----- Opening, leaving and the top controls (deco_screen.cpp) -----
  void open(game::mainclip& game) override;   // decoManagementInitSet
  void leave(game::mainclip& game) override;  // decoManagementOutSet
  bool backOverMap(game::mainclip& game) override;
  bool backOverDay(game::mainclip& game) override;
  void varInit();
  void gameLanguagedecoManagementSet();
  void decoUnlockLevelCheck();  // the level marks of the store list
  void pointSet();              // the top bar's totals after a payment
  void mcMenuclipMove(int menu);
  void mcMenuProc(int n);  // 1, 2 the category tabs, 3 the close button
  void mcCategoryProc();   // the tab to the staff screen
  // The item strips (1 store, 2 atelier) and their drags, which come and go with the opening and leaving.
  stage::Clip& menuStrip(int list);
  widgets::DragList& menuClip(int list);

  // ----- The store preview's builders (deco_builders.cpp): one picture of design t into a holder -----
  void decoFloorAddClip(int tile, int t);
  void decoWallpaperAddClip(int panel, int t);
  void decoClothRackAddClip(int rack, int t);
  void decoSundryRackAddClip(int rack, int t);
  void decoDressRoomAddClip(int t);
  void decoPackingStandAddClip(int t);
  void decoCounterAddClip(int t);

  // ----- Categories, kinds and the item panel (deco_panel.cpp) -----
  void decoInfoSet(int category);
  void decoFloorWallpaperInfoSet(int category, int kind);
  void storeFloorInfoUpdateProc();
  void storeWallpaperInfoUpdateProc();
  void categoryMenuSet(int category);
  void subMenuSet(int kind);
  void decoInfoViewProc(int item);
  // The level that list position `item` of the store asks for before its buy button shows (0 none).
  int decoUnlockLevelOf(int item) const;

  // ----- List taps, the preview of a design and the command's placement (deco_preview.cpp) -----
  void mcDecomenuclipBtnBlankDownProc(int list, int slot);
  void mcDecomenuclipBtnBlankUpProc(int list, int slot);
  void decoImageViewProc(int item);
  void floorWallpaperCommandView(int item);
  // The floor (1) or wallpaper (2) command's clip onto tile or panel `pos` showing `item`, the preview at
  // `sceneY`, the list panel hidden; both single-copy buttons ready, staged tiles put back.
  void commandclipPlace(int kind, int pos, int item, double sceneY);

  // ----- The floor and wallpaper commands, the buy and apply buttons (deco_commands.cpp) -----
  void mcCommandclipProc(int kind, int command);  // 1 all, 2 one-plus, 3 one, 4 move, 5 cancel
  void commandclipAllProc(int kind, int item);
  void commandclipOneplusProc(int kind);
  void commandclipOneProc(int kind);
  void commandclipMoveProc(int kind);
  void mcCommandclipDrop(int kind);
  void commandclipMoveHitCheck(int kind);
  void commandclipBack(int kind);
  void decoVisibleFalse();
  void decoVisibleTrue();
  void btnDecoItembuy();
  void btnDecoInfoSave();
  void mcOk();  // the all button's confirm step
  void mcNo();
  // Browsing mode at every opening: both clips parked, no install mode, empty install buffers, no pending
  // placement save, the top controls and fixtures shown; no sound, no redraw.
  void commandModeReset();
  // The keys' tray above the clip's piece, or below it when above would run under the top bar.
  void trayFacing(int kind);
  // The clip stands on tile or panel `pos` (a panel's parity turns the sample), which becomes the spot
  // the next copy goes to.
  void commandclipStand(int kind, int pos);
  // Tile or panel t drawn again with design m.
  void commandTileRedraw(int kind, int t, int m);
  // The funds test of one and one-plus; a shortage plays on `button`.
  bool layCopyFunded(int kind, stage::Clip& button);
  // Any reply of the decoration save, before its follow-up: the command buttons are usable again, and a
  // reply whose command was cancelled or left follows up nothing.
  void decoSaveAnswered();
  void endCommandSave();  // the command ends with its laying's save unanswered, if any

  stage::Clip& uimenu();               // mc_uimenuclip
  stage::Clip& viewclip1();            // the store preview
  stage::Clip& viewclip2();            // the atelier preview
  stage::Clip& commandclip(int kind);  // mc_commandclip1 (floor) or 2 (wallpaper)

  game::mainclip& game;

  // ----- State (the screen's own; layouts are copies of the main object's applied ones) -----
  int categoryMenuNum = 1;     // 1 store, 2 atelier
  int categorySubMenuNum = 1;  // store 1..6, atelier 1..4
  int categoryItemNum = 1;     // the item in the panel
  // The store floor and wallpaper as last copied from the applied lists (a design per tile or panel)...
  std::vector<int> prevDecoNum1_1, prevDecoNum1_2;
  // ... and what the apply button saves; the two are equal between events.
  std::vector<int> currentDecoNum1_1, currentDecoNum1_2;
  // The recorded choices: index 3..6 the store's racks, dress room, packing stand and counter
  // (currentDecoNum1_3 ..), and index 1..4 the atelier's floor, wallpaper, box and desk (currentDecoNum2_1
  // ..).
  std::array<int, 7> currentDecoNum1{};
  std::array<int, 5> currentDecoNum2{};
  int currentFloorPosNum = 0;      // the tile under the floor command
  int currentWallpaperPosNum = 0;  // the panel under the wallpaper command
  int decoModeNum = 0;             // 1 while a command clip stands on the preview
  // The strips' x at the last press on them (1 store, 2 atelier), and the slot last pressed.
  std::array<double, 3> menuOldYPos{0, 150, 150};
  std::array<int, 3> currentMenuBtnNum{};
  int floorInstallMode = 0;        // 0 none, 1 buy a copy, 2 lay an owned copy
  int wallpaperInstallMode = 0;    // the same for wallpaper
  std::array<int, 6> tempLevel{};  // [1..5]: the unlock levels of the store list's positions
  // The tiles (panels) the all command staged, by tile number from 1: the design staged.
  std::map<int, int> decoFloorInstallArray, decoWallpaperInstallArray;

  // ----- Owned by deco_commands.cpp -----
  // The command whose placement save is unanswered (0 none): the command buttons wait for its reply.
  int commandSaveKind = 0;
  int orphanedSaves = 0;        // answers still to come for layings whose command has ended
  stage::Point commandPress{};  // where the last press on a command button was, on the stage
  std::unique_ptr<stage::FrameHook> wallpaperFacing;  // mcCommandclipMove while the wallpaper clip moves

 private:
  // ----- deco_screen.cpp -----
  // Leaving for the map or, over a day, back to the day's scene, which takes the furnishing again.
  void closeToBase();
  void dayDecorationReSet();
  std::array<std::unique_ptr<widgets::DragList>, 3> menuClipDrag_;

  void wire();          // every handler, once (deco_screen.cpp)
  void wirePanel();     // deco_panel.cpp
  void wirePreview();   // deco_preview.cpp
  void wireCommands();  // deco_commands.cpp
};

// How many of design `item` of a kind the player holds: copies of a store floor or wallpaper, and for the
// other kinds 1 when `decoItemHeld`, else 0.
int decoHeldNum(const game::mainclip& game, int category, int kind, int item);

// The decoration screen, once it is built.
DecorationScreen* decoScreen(game::mainclip& game);

// Whether design `item` of a kind is the player's: store kinds by their holding lists, the atelier's
// floor and wallpaper by the areas reached, its box and desk from area item + 8 (design 1 always).
bool decoItemHeld(const game::mainclip& game, int category, int kind, int item);

}  // namespace manage
