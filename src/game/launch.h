// Start-up: the launch stage, the hand-over to the later stages, the client version rule,
// the clock reading and the connection-error stop.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
struct DateTime;
}

namespace game {

struct mainclip;

void gameLaunchInitSet(mainclip& game);
// The version as one number: "1.1.12" gives 1112. Nothing for a text of other shape.
std::optional<std::int64_t> versionNumber(std::string_view version);
// "YYYY-MM-DD hh:mm:ss" with leading zeros.
std::string dateTimeText(const platform::DateTime& t);
void dateInfoSet(mainclip& game);
void connectionErrorProc(mainclip& game);
// Moves the start-up on: from stage 1 through the tables into the game. At stage 3 nothing.
void advanceStage(mainclip& game);
// What the title's start and the intro's sixth page do after removing the title.
void enterGame(mainclip& game);
void titleMCOpen(mainclip& game);
void titleMCRemove(mainclip& game);

}  // namespace game
