// The decoration and staff saves: the boutique's furnishing and its people. Their "ok" moves a purchase on
// from its wait frame, hands the decoration screen back its command, shows a new atelier line, or answers a
// story event's offer to hire.
#pragma once

#include "server/block_save.h"

namespace game {
struct mainclip;
}

namespace server {

// func_No5 with the fields the sender changed. Set decoBuyTypNum (and decoInstallTypNum) first for a
// follow-up; the next "ok" clears both.
void zgQuillaModeDecoInfoSave(game::mainclip& game, const SaveValues& values);
// func_No6 with the fields the sender changed. atelierStaffLineAddimg chooses the follow-up: 0 a hire (the
// pending hire staffEmployTyp and staffEmploySub), 1 an atelier line bought, 2 a line-up saved.
// `tag` purchaseSaveTag: the save of a hire or line bought on its wait frame.
void zgQuillaModeStaffInfoSave(game::mainclip& game, const SaveValues& values, int tag = 0);

}  // namespace server
