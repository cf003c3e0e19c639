#include "game/mainclip.h"
#include "sidegames/workshop_screen.h"

namespace sidegames {

void WorkshopScreen::memoryBuild() {}
void WorkshopScreen::memoryGameStart() {}
void WorkshopScreen::cardViewSetProc() {}
void WorkshopScreen::cardViewTimerEnd() {}
void WorkshopScreen::cardViewMemoryNumSetProc() {}
void WorkshopScreen::cardViewSeletReady() {}
void WorkshopScreen::mcSelectcardclipBtnBlankProc(int) {}
void WorkshopScreen::cardSelectProc(int) {}
void WorkshopScreen::cardAnswerCheck(int, int) {}
void WorkshopScreen::cardLevelClearCheckProc() {}
void WorkshopScreen::gameLeveSet(int) {}
void WorkshopScreen::memoryReset() {}

}  // namespace sidegames
