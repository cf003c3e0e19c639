// The floor and wallpaper commands on the real screen under the top bar: wherever the clip first stands
// and wherever one-plus moves it, its keys stay clear of the bar, so a finger reaches every one.
#include <gtest/gtest.h>

#include <string>

#include "manage/deco_screen.h"
#include "manage/manage_fixture.h"

namespace {

class DecoCommandViewTest : public testing_support::ManageFixture {
 protected:
  double keysTop(int kind) { return deco->commandclip(kind).child("btn_all").stageBounds().y; }
  double barBottom() {
    const stage::Rect bar = g().mc_topui->stageBounds();
    return bar.y + bar.h;
  }
};

TEST_F(DecoCommandViewTest, TheCommandKeysStandClearOfTheTopBarAtEveryStoreSize) {
  for (int size = 1; size <= 3; ++size)
    for (int kind = 1; kind <= 2; ++kind) {
      SCOPED_TRACE("store size " + std::to_string(size) + ", kind " + std::to_string(kind));
      storeSize(size);
      g().qmGoldNum = 100000;
      g().mc_topui->setVisible(true);  // as on the map
      g().storeFloorApplyArray.assign(64, 1);
      g().storeWallpaperApplyArray.assign(16, 1);
      g().storeDecoHoldArray1[1] = g().storeDecoHoldArray2[1] = 0;
      openDeco();
      deco->subMenuSet(kind);
      deco->decoInfoViewProc(2);  // design 2 of either kind costs gold and is not held
      deco->floorWallpaperCommandView(2);
      ASSERT_EQ(deco->decoModeNum, 1);
      EXPECT_EQ(kind == 1 ? deco->currentFloorPosNum : deco->currentWallpaperPosNum, 1);
      EXPECT_GE(keysTop(kind), barBottom());
      deco->commandclipOneplusProc(kind);
      EXPECT_EQ(kind == 1 ? deco->currentFloorPosNum : deco->currentWallpaperPosNum, 2);
      EXPECT_GE(keysTop(kind), barBottom());
      // Back puts the preview where browsing has it.
      deco->commandclipBack(kind);
      EXPECT_EQ(deco->viewclip1().y(), size == 2 ? -50 : size == 3 ? 30 : 0);
      deco->leave(g());
      steps(30);
    }
}

TEST_F(DecoCommandViewTest, TheLargestStoresPackingStandAndCounterShowAboveTheLowerPanel) {
  storeSize(3);
  openDeco();
  const double panelTop = deco->uimenu().stageBounds().y;
  for (const char* piece : {"mc_packingstand1", "mc_counter1"}) {
    const stage::Rect r = deco->viewclip1().at(std::string(piece) + ".mc_load").stageBounds();
    EXPECT_LE(r.y + r.h, panelTop + 8) << piece;
  }
  deco->leave(g());
}

}  // namespace
