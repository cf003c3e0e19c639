#include "delivery/delivery_calls.h"

#include "game/mainclip.h"

namespace delivery {

void registrationSave(game::mainclip&, Kind, const std::string&, const std::string&, const std::string&) {}
void participationSave(game::mainclip&, Kind, const std::string&) {}
void dataLoad(game::mainclip&, Kind) {}
void prevDataLoad(game::mainclip&, Kind) {}
void doneSave(game::mainclip&, Kind) {}

}  // namespace delivery
