// The collection screen built over a new boutique's record, on a scripted server, with the tab and set on
// view set as the screen's set view sets them.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "album/collection_screen.h"
#include "game/mainclip.h"
#include "game/record_fields.h"
#include "game/sound.h"
#include "server/holdings_save.h"
#include "stage/clip.h"
#include "support/scripted_game.h"

namespace testing_support {

class CollectionFixture : public ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    game::recordNewGameSet(g());
    g().gameLanguage = "en";
    g().mapAreaNum = 1;
    screen = std::make_unique<album::CollectionScreen>(g());
    g().menuMC[9] = screen.get();
  }
  void TearDown() override {
    g().menuMC[9] = nullptr;
    ScriptedGame::TearDown();
    screen.reset();
  }
  // The set on view, as a drawing of the set leaves it: its first costume's panel, then the check.
  void show(int tab, int set) {
    screen->collectionMenuNum = tab;
    screen->collectionSubNum = set;
    screen->collectionClothInfoProc(1);
    screen->collectionDoneCheckProc();
  }
  void hold(int type, std::initializer_list<int> numbers, int count = 1) {
    for (int number : numbers)
      server::clothHoldList(g(), type).at(static_cast<std::size_t>(number - 1)) = count;
  }
  stage::Clip& at(const std::string& path) { return screen->clip().at(path); }
  int plays(int effect) const {
    int n = 0;
    for (const auto& c : audio->calls) n += c.name == game::effectSoundName(effect) ? 1 : 0;
    return n;
  }
  // The requests sent to an endpoint, by their place among all sent.
  std::vector<std::size_t> sentTo(const std::string& name) const {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < scripted.sent.size(); ++i)
      if (endpoint(i) == name) out.push_back(i);
    return out;
  }

  std::unique_ptr<album::CollectionScreen> screen;
};

}  // namespace testing_support
