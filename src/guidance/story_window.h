// The story window (`storyclip`): the speaker and one page at a time with Next, on the last page the accept
// button, sometimes a decline button and what accepting brings (a currency, a shop item, the person of a hire
// offer, the materials' price); then a saving page, an end page or a shortage page. It keeps no state of its
// own: it shows the event fields of the main object. One instance lives for the run, in the story layer.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "game/screen.h"

namespace game {
struct mainclip;
class CutPieces;
}  // namespace game
namespace stage {
class FrameHook;
}

namespace guidance {

class StoryWindow : public game::Overlay {
 public:
  explicit StoryWindow(game::mainclip& game);
  ~StoryWindow() override;

  // The back key: only the end and shortage pages take it (the event ends, no follow-up story).
  bool back(game::mainclip& game) override;

  void storyEventInfoSet();             // "story": the page's set-up
  void storyEventScriptProc();          // shows page storyEventScreenCheckCount
  void storyEventEndScriptSet2();       // "storyend"'s message
  void storyEventShortageScriptSet3();  // "storypointshortage"'s message
  // The save that the saving page waits for was refused: the end page says so.
  void saveRefused();
  // While the window stands, the pieces at the screen's edges that its box, buttons, cards or speaker would
  // cut go out of sight whole; they come back as it closes.
  void cutFollowed(bool followed);
  // The units each material kind misses to the full box, as the last materials offer counted them.
  const std::array<int, 14>& tempMBuyNum() const { return tempMBuyNum_; }

 private:
  struct Place {
    double x = 0, y = 0;
  };
  void armStory();
  void hideCutPieces();
  void speakerShow();
  void staffShow(int place);  // 1 store, 2 atelier
  void materialsShow();
  void storyEnd();  // the event ends and the window closes
  void btnNext();
  void btnConduct();
  void btnNoConduct();
  void btnYes2();
  void btnYes3();

  game::mainclip& game_;
  // The accept and decline buttons' places side by side as the art gives them; alone, the accept button
  // stands between the two.
  Place conductPlace_, noConductPlace_;
  std::array<int, 14> tempMBuyNum_{};
  bool refused_ = false;
  std::unique_ptr<game::CutPieces> cutPieces_;
  std::unique_ptr<stage::FrameHook> hook_;
};

// The figure of a speaker code of the story table, by the managers held ("Pi or An or Mu", "storeStaff5"...).
std::string storySpeaker(const game::mainclip& game, std::string_view code);
// The end page's words for a reward type and amount in the player's language ("" for none).
std::string storyEndMessage(const game::mainclip& game, int rewardTyp, int amount);

// The window's operations on the main object; each finds the one window.
void storyMCOpen(game::mainclip& game);  // at "story", isStoryModeNum 1
void storyMCClose(game::mainclip& game);
void storyMCMove(game::mainclip& game, const std::string& frame);  // "storysaving", "storyend", ...

}  // namespace guidance
