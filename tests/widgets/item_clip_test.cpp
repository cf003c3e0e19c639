// Every catalogue item can be shown by the labelled item clip and by the placer, in the game's art.
#include <gtest/gtest.h>

#include "app/game_assets.h"
#include "data/cloth.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"
#include "widgets/item_picture.h"

namespace {

TEST(ItemClip, ShowsEveryItemByItsFramesAndTypZeroShowsNone) {
  stage::Stage st;
  stage::Library art(st);
  app::loadAssets(st, art);
  auto clip = art.create("itemclip", "mc_clothclip");
  auto holder = stage::Clip::make(st, "mc_clothdp");
  for (int t = 1; t <= 7; ++t)
    for (int n = 1; n <= data::clothTypeSize(t); ++n) {
      widgets::showItemFrame(*clip, t, n);
      const auto& shown = clip->child("mc_cloth").children();
      ASSERT_EQ(shown.size(), 1u) << t << "_" << n;
      EXPECT_EQ(shown[0]->picture()->name, data::itemPictureName(data::ItemPicture::Large, t, n));
      // and the placer finds both pictures of every item
      EXPECT_TRUE(
          widgets::addItemClip(art, {holder.get()}, data::ItemPicture::Large, widgets::ItemKinds::All, t, n));
      EXPECT_TRUE(
          widgets::addItemClip(art, {holder.get()}, data::ItemPicture::Rack, widgets::ItemKinds::All, t, n));
      holder->clearChildren();
    }
  widgets::showItemFrame(*clip, 0, 0);
  EXPECT_EQ(clip->find("mc_cloth"), nullptr);
}

}  // namespace
