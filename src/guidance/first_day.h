// The first business day's walkthrough (tutorial 2), the only way a new player gets started: its pages'
// steps.
#pragma once

#include <span>

#include "guidance/tutorial_steps.h"

namespace guidance {

std::span<const PageStep> firstDaySteps();

}  // namespace guidance
