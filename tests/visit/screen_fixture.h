// The visit screen built over a new boutique's record on a scripted server, mounted as the open menu, with
// boutique replies written from a few facts.
#pragma once

#include <memory>
#include <string>

#include "game/record_fields.h"
#include "game/shell.h"
#include "stage/clip.h"
#include "stage/symbol.h"
#include "support/scripted_game.h"
#include "visit/visit_screen.h"
#include "visit/visit_wire.h"

namespace testing_support {

// n entries of `theme`, comma-joined, as an owner's client saves a list.
inline std::string themes(const std::string& theme, int n) {
  std::string out = theme;
  for (int i = 1; i < n; ++i) out += "," + theme;
  return out;
}

struct Boutique {
  int size = 1;
  int area = 3;
  std::string floors = themes("2", 64), walls = themes("4", 16), decos = "5,5,5,5", staff = "1,1,1,1,1";
  std::string name = "Rosie";
  int receiveCount = 4;
};

inline std::string boutiqueReply(const Boutique& b) {
  return R"({"result":"ok","receiveCount":)" + std::to_string(b.receiveCount) +
         R"(,"data":{"qmGameUserNum":77,"qmGameIdInfoString":")" + b.name +
         R"(","qGameLevelNum":"12","mapAreaNum":)" + std::to_string(b.area) + R"(,"storeSizeTypNum":)" +
         std::to_string(b.size) +
         R"(,"storeClothRackHoldNum":3,"storeSundryRackHoldNum":2,"storeFloorApplyArray":")" + b.floors +
         R"(","storeWallpaperApplyArray":")" + b.walls + R"(","storeDecoApplyArray":")" + b.decos +
         R"(","storeStaffEmployArray":")" + b.staff + R"("}})";
}

class VisitFixture : public ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    game::recordNewGameSet(g());
    g().myUid = 42;
    g().qmGameIdInfoString = "My Shop";
    g().tutorialDataInfoArray.assign(40, 1);
    visit = std::make_unique<visit::VisitScreen>(g());
    visit::visitWire(g(), *visit);
  }
  void TearDown() override {
    g().menuMC[11] = nullptr;
    g().gotoStoreDataLoad = nullptr;
    visit.reset();
    ScriptedGame::TearDown();
  }
  // The map's visit button: menu 11 opens and asks for a random boutique.
  void openVisit() {
    game::menuProc(g(), 11);
    steps(2);
  }
  // Opens the visit and answers its load with this boutique.
  void visitBoutique(const Boutique& b) {
    openVisit();
    answer(b);
  }
  void answer(const Boutique& b) { answerLoad(boutiqueReply(b)); }
  // Answers the oldest visit load with `body`; the saves sent before it are answered "ok".
  void answerLoad(const std::string& body, int status = 200) {
    while (!scripted.open.empty()) {
      const std::string e = endpoint(scripted.open.front());
      if (e == "func_No61" || e == "func_No54") break;
      ok();
    }
    ASSERT_FALSE(scripted.open.empty()) << "no visit load is open";
    scripted.answer(status, body);
    steps(2);
  }
  std::size_t loads() const {
    std::size_t n = 0;
    for (std::size_t i = 0; i < scripted.sent.size(); ++i)
      if (endpoint(i) == "func_No61" || endpoint(i) == "func_No54") ++n;
    return n;
  }
  stage::Clip& at(const std::string& path) { return visit->clip().at(path); }
  stage::Clip& room(const std::string& path) { return visit->store().at(path); }
  // The library picture in a holder, "" when it holds none.
  std::string picture(const std::string& holder) {
    const auto& c = room(holder).children();
    return c.empty() ? "" : c.front()->symbol()->name;
  }

  std::unique_ptr<visit::VisitScreen> visit;
};

}  // namespace testing_support
