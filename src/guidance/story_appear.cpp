// The appearance: an event's row loaded into the event fields, its speaker resolved, the window opened.
#include <string>
#include <string_view>
#include <vector>

#include "data/stories.h"
#include "game/mainclip.h"
#include "guidance/story.h"
#include "guidance/story_window.h"
#include "stage/stage.h"

namespace guidance {

namespace {

using game::mainclip;

bool held(const std::vector<int>& list, std::size_t index) {
  return index < list.size() && list[index] > 0;
}

// The manager of a place who speaks for it: the first one held, else the second, else `nobody`.
std::string storeManager(const mainclip& g, std::string_view nobody) {
  if (held(g.storeStaffHoldArray5, 0)) return "An";
  if (held(g.storeStaffHoldArray5, 1)) return "Mu";
  return std::string(nobody);
}
std::string atelierManager(const mainclip& g, std::string_view nobody) {
  if (held(g.atelierStaffHoldArray5, 0)) return "Lo";
  if (held(g.atelierStaffHoldArray5, 1)) return "Le";
  return std::string(nobody);
}

bool staffCode(std::string_view code, std::string_view stem) {
  return code.size() == stem.size() + 1 && code.substr(0, stem.size()) == stem && code.back() >= '1' &&
         code.back() <= '4';
}

}  // namespace

std::string storySpeaker(const mainclip& g, std::string_view code) {
  if (code == "Pi or An or Mu") return storeManager(g, "Pi");
  if (code == "Pi or Lo or Le") return atelierManager(g, "Pi");
  if (code == "Pi & Staff") return std::string(code);
  if (code == "storeStaff5") return storeManager(g, "An");
  if (code == "atelierStaff5") return atelierManager(g, "Lo");
  if (staffCode(code, "storeStaff") || staffCode(code, "atelierStaff") || code == "Ma" || code == "Lo")
    return std::string(code);
  return "Pi";
}

void storyEventAppearProc(mainclip& g, int category, int id) {
  const data::StoryEvent* row = data::storyEvent(category, id);
  if (!row) return;
  // An event that cannot be shown now loads nothing: the event on show (if any), the offer mode of the
  // pending shop offers and the done marks stay as they are, and the event may come again.
  if (g.isIntroMcNum != 0 || g.isTutorialModeNum != 0 || g.isDailybonusNum != 0 || g.isStoryModeNum != 0)
    return;
  const std::string& language = g.gameLanguage;
  const stage::Words& words = g.stage.words();

  g.storyEventCharTyp = storySpeaker(g, row->charTyp);
  if (g.storyEventCharTyp == "Pi & Staff")
    for (int p = 1; p <= data::storyStaffPageMax; ++p) {
      const std::string_view code = data::storyStaffPageSpeaker(category, id, p);
      if (!code.empty()) g.storyEventCharDialogTyp[static_cast<std::size_t>(p)] = storySpeaker(g, code);
    }
  g.storyEventCategory = category;
  g.storyEventTyp = id;
  g.storyEventSubTyp = row->subTyp;
  g.storyEventConduct = words.get(data::storyLabelKey(category, row->label), language);
  g.storyEventScreenNum = row->pages;
  g.storyEventRewardTyp = row->rewardTyp;
  g.storyEventRewardNum = row->rewardNum;
  for (int p = 1; p <= data::storyPageMax; ++p)
    g.storyEventScript[static_cast<std::size_t>(p)] =
        p <= row->pages ? words.get(data::storyPageKey(category, id, p), language) : std::string{};
  g.storyEventScreenCheckCount = 1;
  storyMCOpen(g);
}

}  // namespace guidance
