// The cool-down clock of both boards: the seconds between two server times, the one-second countdown and
// its text, the start and end of a cool-down, and the done step that saves the end.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "delivery/delivery_screen.h"

namespace delivery {

// Seconds since the epoch of "YYYY-MM-DD hh:mm:ss" on the true calendar; nothing when it cannot be read.
std::optional<std::int64_t> calendarSeconds(std::string_view dateTimeText);
// `seconds` after a date-time text, as a date-time text.
std::string dateTimeAfter(std::string_view dateTimeText, std::int64_t seconds);
// The countdown's text for `count` seconds left ("" at 0).
std::string countdownText(std::int64_t count);

// The clock's steps (foreignDeliveryTimeCheck and twins), on the main object.
void timeCheck(game::mainclip& game, Kind kind, const std::string& end, const std::string& now);
void timerHandlerProc(game::mainclip& game, Kind kind);
void timerStart(game::mainclip& game, Kind kind);
void timerEnd(game::mainclip& game, Kind kind);
void use(game::mainclip& game, Kind kind);      // the departure: ask the server's time for the done step
void useProc(game::mainclip& game, Kind kind);  // with the time: the done save

// Wires the clock's timers and the server-time steps (delivery_clock.cpp).
void clockWire(game::mainclip& game);

}  // namespace delivery
