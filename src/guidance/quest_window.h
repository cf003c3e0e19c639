// The quest window (`questclip`): the offer of a drawn quest page by page, the progress of the active one,
// the reward of a done one, and giving a quest up with its confirmation. It keeps no quest state of its own.
// One instance lives for the run, in the story layer.
#pragma once

#include <string>

#include "game/screen.h"

namespace game {
struct mainclip;
}

namespace guidance {

class QuestWindow : public game::Overlay {
 public:
  explicit QuestWindow(game::mainclip& game);

  // Shows a page ("quest", "questcheck", "questend", "questcancel", "questcanceldone"), arms its buttons
  // and fills its words.
  void show(const std::string& label);
  // The back key: "questcheck" closes, "questend" takes the reward; the other pages ignore it.
  bool back(game::mainclip& game) override;

 private:
  void offerSet();
  void offerPage();
  void checkSet();
  void endSet();
  void cancelSet();
  void cancelDoneSet();
  void rewardBox(const std::string& name);
  void caption(const std::string& button, const std::string& key);
  std::string words(const std::string& key) const;

  game::mainclip& game_;
};

void questMCOpen(game::mainclip& game, const std::string& label);
void questMCClose(game::mainclip& game);

}  // namespace guidance
