// The boards' server calls: registration of new orders, one unit handed over, the board load, the previous
// board's load and the done save; the overseas board's are shared by every player, the express board's carry
// the player's number. Their replies store the board and move the screen on; the screen's loading sign and
// guide text are theirs too.
#pragma once

#include <string>
#include <string_view>

#include "delivery/delivery_screen.h"

namespace delivery {

// zgQuillaModeOverseasDeliveryRegistrationSave (func_No34) / zgQuillaModeExpressDeliveryRegistrationSave
// (func_No56): the three lists comma-joined.
void registrationSave(game::mainclip& game, Kind kind, const std::string& types, const std::string& numbers,
                      const std::string& quantities);
// zgQuillaModeNewOverseasDeliveryParticipationSave (func_No52) / ...ExpressDeliveryParticipationSave
// (func_No57): one unit for the order of serial `sid`. The sender has set the board's `deliveringNo` (the
// slot) and `broochNum` (0 for a dragged piece) and shown the loading sign; while `deliveringNo` is not 0 no
// second hand-over may start. The reply sets it back to 0, whatever it says.
void participationSave(game::mainclip& game, Kind kind, const std::string& sid);
// zgQuillaModeOverseasDeliveryDataLoad (func_No35) / ...ExpressDeliveryDataLoad (func_No58).
void dataLoad(game::mainclip& game, Kind kind);
// zgQuillaModeOverseasDeliveryPrevDataLoad (func_No43) / ...ExpressDeliveryPrevDataLoad (func_No59).
void prevDataLoad(game::mainclip& game, Kind kind);
// zgQuillaModeOverseasDeliveryDoneSave (func_No37) / ...ExpressDeliveryDoneSave (func_No60): the board's
// serial, and overseas the end of its cool-down (the board's `time`, which the done step has set).
void doneSave(game::mainclip& game, Kind kind);

// The loading sign of the board's screen (mc_textdataload).
void loadingShow(game::mainclip& game, Kind kind, bool shown);
bool loadingShows(game::mainclip& game, Kind kind);
// The guide text plays from "typ1" (a skip found new orders), "typ2" (an order already filled), "typ3" (the
// delivery limit) or "typ4" (a hand-over that did not go through), in the player's language.
void guideTextPlay(game::mainclip& game, Kind kind, std::string_view label);

// The reloads that the warehouse save's reply asks for (delivery_wire.cpp calls it).
void callsWire(game::mainclip& game);

}  // namespace delivery
