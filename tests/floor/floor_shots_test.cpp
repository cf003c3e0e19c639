// Pictures of the floor's racks, staff and pop-up for looking at by eye; run with
// --gtest_also_run_disabled_tests --gtest_filter='FloorShots.*' from the worktree root.
#include <gtest/gtest.h>

#include "floor/floor_fixture.h"
#include "floor/floor_staff.h"
#include "floor/rack_popup.h"
#include "floor/racks.h"
#include "game/mainclip.h"
#include "platform/renderer.h"

namespace {

// Stocks and staffs the floor, clears the screen around it and saves pictures. The stored racks
// and the line-up go through the same day set-up calls the other floor tests use, so the shots
// show what that code draws.
class FloorShots : public testing_support::FloorFixture {
 protected:
  void stock() {
    g().storeClothRackHoldNum = 3;
    g().storeSundryRackHoldNum = 2;
    g().storeClothRackInfoArray1 = {"11", "12", "13", "14", "15", "16"};
    g().storeClothRackPriceArray1 = {"30", "35", "40", "45", "50", "55"};
    g().storeClothRackInfoArray2 = {"4120", "4121", "51", "63"};
    g().storeClothRackPriceArray2 = {"1200", "980", "15000", "70"};
    g().storeClothRackInfoArray3 = {"21", "22", "24", "25", "27", "28", "71", "73", "74"};
    // Codes and prices are parallel lists: nine codes need nine prices, so slot k of one belongs
    // to slot k of the other.
    g().storeClothRackPriceArray3 = std::vector<std::string>(9, "99");
    g().storeSundryRackInfoArray1 = {"123", "124", "125", "23", "26", "29", "315", "316", "318"};
    g().storeSundryRackPriceArray1 = std::vector<std::string>(9, "20");
    g().storeSundryRackInfoArray2 = {"72", "75"};
    g().storeSundryRackPriceArray2 = {"5", "6"};
    g().storeMannequinRackInfoArray = {"4120", "4129", "0", "0", "0"};
    g().storeMannequinRackPriceArray = {"1200", "300", "0", "0", "0"};
    // Copies the stored lists into the day's racks and draws them, so it must follow the
    // assignments above.
    salesfloor::storeRacksDaySet(*floor);
    g().storeStaffEmployArray = {1, 1, 2, 3, 1};
    salesfloor::storeStaffSet(*floor);
    // Both flags come before the start call, because idle motions loop only while the day runs
    // unpaused.
    g().isSalesStoreNum = 1;
    g().salesTimerMode = 1;
    salesfloor::staffMoveStartProc(*floor);
  }
  // The floor alone on a plain ground, its people at the floor's scale.
  void stage() {
    for (const auto& c : app->stage.root().children()) c->setVisible(c.get() == &floor->clip());
    for (int post = 1; post <= 5; ++post) {
      stage::Clip& staff = view().child("mc_staff" + std::to_string(post));
      staff.setScale(0.55);
      // Spreads the posts to the right and slightly upwards: post 1 stands at (240, 320), post 5
      // at (600, 280).
      staff.setPos(150 + 90 * post, 330 - 10 * post);
    }
  }
  void shot(const std::string& name) {
    testing_support::sharedRenderer().savePng(app->stage, "build/shots/" + name + ".png", 1280, 768);
  }
};

// Each shot builds on the state the one before it left, so the steps can't be reordered.
TEST_F(FloorShots, DISABLED_RacksAndPopUp) {
  stock();
  stage();
  steps(12);
  shot("racks-floor");
  openOn("mc_clothrack2");
  shot("racks-popup-cloth");
  tap(panel().child("btn_category2"));
  shot("racks-popup-sundry");
  tap(panel().child("btn_blank1"));  // no warehouse with room: the notice
  steps(10);
  shot("racks-popup-shortage");
  // The stage and the game each hold a language; both change before the pop-up sets its texts
  // again.
  app->stage.setLanguage("en");
  g().gameLanguage = "en";
  salesfloor::rackPopupLanguageSet(*floor);
  tap(panel().child("btn_category1"));
  shot("racks-popup-cloth-en");
  tap(panel().child("btn_category2"));
  g().warehouseHoldNum = 1;
  tap(panel().child("btn_blank1"));
  steps(10);
  shot("racks-popup-shortage-en");
}

}  // namespace
