// A launched game on the scripted transport whose tests drive the pop-up host's dialogs by finger: a tap
// in the middle of a control of the host, and the words of the player's language.
#pragma once

#include <string>

#include "game/mainclip.h"
#include "game/popup.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "support/scripted_game.h"

namespace testing_support {

class DialogFixture : public ScriptedGame {
 protected:
  stage::Clip& host() { return g().messageMC->clip(); }
  // A tap in the middle of the host's control at `path`, and a frame.
  void tapHost(const std::string& path) {
    tapMiddle(host().at(path));
    steps(1);
  }
  // "" for no key: a line left empty.
  std::string words(const std::string& key) {
    return key.empty() ? "" : app->stage.words().get(key, g().gameLanguage);
  }
};

}  // namespace testing_support
