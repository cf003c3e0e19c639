// A launched game with the real decoration screen as menu 3, the record of a new boutique on the map, and
// the day's redraw hooks counted.
#pragma once

#include <memory>
#include <string>

#include "game/mainclip.h"
#include "game/record_fields.h"
#include "game/shell.h"
#include "manage/deco_screen.h"
#include "rules/areas.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "support/game_fixture.h"

namespace testing_support {

class ManageFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    game::recordNewGameSet(g());
    g().qmGameLevelNum = 1;
    g().mapAreaNum = 1;
    storeSize(1);
    g().mapStoreMenuNum = 1;
    g().gameMenuNum = 1;
    for (auto& seen : g().tutorialDataInfoArray) seen = 1;
    g().storeDecoReSet = [this](game::mainclip&) { ++storeRedraws; };
    g().atelierDecoReSet = [this](game::mainclip&) { ++atelierRedraws; };
    deco = std::make_unique<manage::DecorationScreen>(g());
    g().menuMC[3] = deco.get();
  }
  void TearDown() override {
    g().menuMC[3] = nullptr;
    EXPECT_TRUE(errors.empty()) << errors.front();
    GameFixture::TearDown();
    deco.reset();
  }
  void storeSize(int size) {
    g().storeSizeTypNum = size;
    rules::storeSizeTypFlWaMaxnumSet(g());
  }
  // The decoration screen opened by the router, as the map's button does.
  void openDeco() {
    game::menuProc(g(), 3);
    steps(1);
  }
  stage::Clip& panel() { return deco->uimenu(); }
  stage::Clip& at(const std::string& path) { return deco->clip().at(path); }
  // Taps at the middle of a clip, as a finger would.
  void tap(stage::Clip& c) {
    const stage::Rect b = c.stageBounds();
    const stage::Point p{b.x + b.w / 2, b.y + b.h / 2};
    app->stage.pointerDown(p);
    app->stage.pointerUp(p);
    steps(1);
  }

  std::unique_ptr<manage::DecorationScreen> deco;
  int storeRedraws = 0, atelierRedraws = 0;
};

}  // namespace testing_support
