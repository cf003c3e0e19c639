// The floor and wallpaper commands (all, one-plus, one, move, cancel), the buy and apply buttons, and the
// all button's confirm step.
#include "manage/deco_screen.h"

namespace manage {

void DecorationScreen::wireCommands() {}
void DecorationScreen::mcCommandclipProc(int, int) {}
void DecorationScreen::commandclipAllProc(int, int) {}
void DecorationScreen::commandclipOneplusProc(int) {}
void DecorationScreen::commandclipOneProc(int) {}
void DecorationScreen::commandclipMoveProc(int) {}
void DecorationScreen::mcCommandclipDrop(int) {}
void DecorationScreen::commandclipMoveHitCheck(int) {}
void DecorationScreen::commandclipBack(int) {}
void DecorationScreen::decoVisibleFalse() {}
void DecorationScreen::decoVisibleTrue() {}
void DecorationScreen::btnDecoItembuy() {}
void DecorationScreen::btnDecoInfoSave() {}
void DecorationScreen::mcOk() {}
void DecorationScreen::mcNo() {}
void DecorationScreen::commandModeReset() {}

}  // namespace manage
