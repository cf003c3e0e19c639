// The boards' server calls: registration of new orders, one unit handed over, the board load, the previous
// board's load and the done save; the overseas board's are shared by every player, the express board's carry
// the player's number.
#pragma once

#include <string>

#include "delivery/delivery_screen.h"

namespace delivery {

// zgQuillaModeOverseasDeliveryRegistrationSave (func_No34) / zgQuillaModeExpressDeliveryRegistrationSave
// (func_No56): the three lists comma-joined.
void registrationSave(game::mainclip& game, Kind kind, const std::string& types, const std::string& numbers,
                      const std::string& quantities);
// zgQuillaModeNewOverseasDeliveryParticipationSave (func_No52) / ...ExpressDeliveryParticipationSave
// (func_No57): one unit for the order of serial `sid`.
void participationSave(game::mainclip& game, Kind kind, const std::string& sid);
// zgQuillaModeOverseasDeliveryDataLoad (func_No35) / ...ExpressDeliveryDataLoad (func_No58).
void dataLoad(game::mainclip& game, Kind kind);
// zgQuillaModeOverseasDeliveryPrevDataLoad (func_No43) / ...ExpressDeliveryPrevDataLoad (func_No59).
void prevDataLoad(game::mainclip& game, Kind kind);
// zgQuillaModeOverseasDeliveryDoneSave (func_No37) / ...ExpressDeliveryDoneSave (func_No60).
void doneSave(game::mainclip& game, Kind kind);

}  // namespace delivery
