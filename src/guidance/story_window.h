// The story window (`storyclip`): the speaker and one page at a time with Next, on the last page the accept
// button, sometimes a decline button and what accepting brings (a currency, a shop item, the person of a hire
// offer, the materials' price); then a saving page, an end page or a shortage page. It keeps no state of its
// own: it shows the event fields of the main object. One instance lives for the run, in the story layer.
#pragma once

#include <string>

#include "game/screen.h"

namespace game {
struct mainclip;
}

namespace guidance {

class StoryWindow : public game::Overlay {
 public:
  explicit StoryWindow(game::mainclip& game);

  // The back key: only the end and shortage pages take it (the event ends, no follow-up story).
  bool back(game::mainclip& game) override;

  void storyEventInfoSet();             // "story": the page's set-up
  void storyEventScriptProc();          // shows page storyEventScreenCheckCount
  void storyEventEndScriptSet2();       // "storyend"'s message
  void storyEventShortageScriptSet3();  // "storypointshortage"'s message

 private:
  void btnNext();
  void btnConduct();
  void btnNoConduct();
  void btnYes2();
  void btnYes3();

  game::mainclip& game_;
};

// The window's operations on the main object; each finds the one window.
void storyMCOpen(game::mainclip& game);  // at "story", isStoryModeNum 1
void storyMCClose(game::mainclip& game);
void storyMCMove(game::mainclip& game, const std::string& frame);  // "storysaving", "storyend", ...

}  // namespace guidance
