// The pictures of every catalogue item, from the game's own art files:
// every item has its catalogue picture and its rack picture, clothing hangs from the rail and
// sundries stand on the shelf, each picture draws something without an error, and no two of
// them are the same drawing.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/game_assets.h"
#include "data/cloth.h"
#include "platform/renderer.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"
#include "support/art_fixture.h"

namespace {

constexpr int kTypes[] = {1, 2, 3, 4, 5, 6, 7};

std::vector<std::string> pictureNames() {
  std::vector<std::string> names;
  for (int t : kTypes)
    for (int n = 1; n <= data::clothTypeSize(t); ++n)
      for (auto kind : {data::ItemPicture::Large, data::ItemPicture::Rack})
        names.push_back(data::itemPictureName(kind, t, n));
  return names;
}

std::array<double, 4> edges(const stage::Rect& r) {
  return {r.x, r.y, r.w, r.h};
}

struct ItemArt : testing_support::ArtFixture {};

TEST_F(ItemArt, EveryItemHasBothPicturesInTheBoxesOfItsDivision) {
  const auto catalogue = edges({-48, -48, 96, 96});
  const auto hanger = edges({-18, -2, 36, 56});  // the hook on the rail at (0,0), hanging down
  const auto shelf = edges({-18, -35, 36, 36});  // standing on the shelf line y = 0
  for (int t : kTypes)
    for (int n = 1; n <= data::clothTypeSize(t); ++n) {
      const std::string large = data::itemPictureName(data::ItemPicture::Large, t, n);
      const std::string rack = data::itemPictureName(data::ItemPicture::Rack, t, n);
      ASSERT_TRUE(art.hasPicture(large) && art.hasPicture(rack)) << large;
      EXPECT_EQ(edges(art.picture(large)->box), catalogue) << large;
      EXPECT_EQ(edges(art.picture(rack)->box), data::isSundry(t, n) ? shelf : hanger) << rack;
    }
}

TEST_F(ItemArt, EveryPictureDrawsSomethingWithoutAnError) {
  constexpr int kW = 800, kH = 480;
  platform::Renderer& renderer = testing_support::sharedRenderer();
  std::vector<std::uint32_t> ground(kW * kH), pixels(kW * kH);
  renderer.draw(st, ground.data(), kW, kH, kW * 4);
  auto holder = stage::Clip::make(st, "holder");
  holder->setPos(400, 240);
  st.rootPtr()->addChild(holder);
  for (const auto& name : pictureNames()) {
    holder->setPicture(art.picture(name));
    renderer.draw(st, pixels.data(), kW, kH, kW * 4);
    int drawn = 0;
    for (int i = 0; i < kW * kH; ++i) drawn += pixels[i] != ground[i];
    // A rack picture is small: a sundry on its shelf covers a few hundred pixels at the least.
    EXPECT_GT(drawn, name[0] == 'r' ? 120 : 600) << name;
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ItemArt, NoTwoPicturesAreTheSameDrawing) {
  std::map<std::string, std::string> drawings;  // SVG -> the first picture that draws it
  for (const auto& name : pictureNames()) {
    const auto [first, fresh] = drawings.emplace(art.picture(name)->svg(), name);
    EXPECT_TRUE(fresh) << name << " is drawn like " << first->second;
  }
}

}  // namespace
