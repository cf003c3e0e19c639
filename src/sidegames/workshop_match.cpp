#include "game/mainclip.h"
#include "sidegames/workshop_screen.h"

namespace sidegames {

void WorkshopScreen::matchBuild() {}
void WorkshopScreen::matchGameStart() {}
void WorkshopScreen::matchCardGameLevelSet() {}
void WorkshopScreen::matchCardSetProc() {}
void WorkshopScreen::matchGameCreationProc() {}
void WorkshopScreen::matchCardFrontViewProc() {}
void WorkshopScreen::matchCardGameStart() {}
void WorkshopScreen::mcMatchcardProc(int) {}
void WorkshopScreen::matchCardAnswerCheck() {}
void WorkshopScreen::matchCardLevelClearCheckProc() {}
void WorkshopScreen::matchCardWrongAnswerProc() {}
void WorkshopScreen::matchCardLevelClearProc() {}
void WorkshopScreen::matchReset() {}
void WorkshopScreen::matchGameDupArraySet() {}

}  // namespace sidegames
