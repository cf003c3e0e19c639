// Tutorial 12, on the achievements screen's first visit, page by page: the steps of the kind shown, the
// strip of kinds, a step's reward and its button, and the first kinds that everyday play moves along.
#include "guidance/screen_steps.h"

namespace guidance {

namespace {

constexpr int spotlight = 8;
constexpr const char* rows = "menuMC8.mc_achieveviewclip1|menuMC8.mc_achieveviewclip5";
constexpr const char* strip = "menuMC8.mc_menuband";
constexpr const char* head = "menuMC8.mc_textclip|menuMC8.btn_map";
constexpr const char* firstReward =
    "menuMC8.mc_achieveviewclip1.mc_rewardclip|menuMC8.mc_achieveviewclip1.btn_receive";
constexpr const char* makeAndSell = "menuMC8.mc_menuclip.btn_blank1|menuMC8.mc_menuclip.btn_blank2";

constexpr PageStep steps[] = {
    // The screen's first page names it: the words stand over the top bar, the title and close button in
    // sight above the rows.
    {.page = 0, .highlight = spotlight, .spot = rows, .keep = head, .text = Text::Head},
    // The pages on the strip of kinds below keep the title and close button whole above the rows too.
    {.page = 1, .highlight = spotlight, .spot = strip, .keep = head, .text = Text::Head},
    // "Each has five steps": the five rows stay in sight below the words over the top bar.
    {.page = 2,
     .highlight = spotlight,
     .spot = firstReward,
     .pointer = Point::NoTarget,
     .at = "menuMC8.mc_achieveviewclip1.btn_receive",
     .keep = rows,
     .text = Text::Head},
    {.page = 3, .highlight = spotlight, .spot = makeAndSell, .keep = head, .text = Text::Head},
};

}  // namespace

std::span<const PageStep> achieveTutorialSteps() {
  return steps;
}

}  // namespace guidance
