// Every picture family places exactly its numbers, one new instance per holder.
#include "widgets/item_picture.h"

#include <gtest/gtest.h>

#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"

namespace {

TEST(ItemPicture, AFamilyPlacesExactlyItsNumbers) {
  stage::Stage st;
  stage::Library art(st);
  // Each picture name is a prefix, the type and the number: type 3, number 14 on the rack is
  // rc314. Since rc315 exists, the refusal of 3/15 as clothing comes from its kind and not from a
  // picture that is missing.
  art.addFile("pics.xml", R"(<art>
    <picture name="rc314" box="0 0 4 4"><rect width="4" height="4"/></picture>
    <picture name="rc315" box="0 0 4 4"><rect width="4" height="4"/></picture>
    <picture name="c4120" box="0 0 4 4"><rect width="4" height="4"/></picture>
  </art>)");
  art.build();
  auto up = stage::Clip::make(st, "up"), down = stage::Clip::make(st, "down");
  using widgets::ItemKinds;
  struct Case {
    ItemKinds kinds;
    data::ItemPicture pic;
    int type, number;
    bool places;
  } cases[] = {
      {ItemKinds::Clothing, data::ItemPicture::Rack, 3, 14, true},
      {ItemKinds::Clothing, data::ItemPicture::Rack, 3, 15, false},  // a sundry
      {ItemKinds::Sundries, data::ItemPicture::Rack, 3, 15, true},
      {ItemKinds::Sundries, data::ItemPicture::Rack, 3, 14, false},  // clothing
      {ItemKinds::All, data::ItemPicture::Large, 4, 120, true},
      {ItemKinds::All, data::ItemPicture::Large, 4, 0, false},
      {ItemKinds::All, data::ItemPicture::Large, 4, 131, false},
      {ItemKinds::Sundries, data::ItemPicture::Rack, 5, 1, false},  // type 5 has no sundries
  };
  for (const auto& c : cases) {
    // The cases share the holders, so both are emptied first; a picture left by the case before
    // would spoil the counts below.
    up->clearChildren();
    down->clearChildren();
    EXPECT_EQ(widgets::addItemClip(art, {up.get(), down.get()}, c.pic, c.kinds, c.type, c.number), c.places);
    // This must be an ASSERT: the lines below read children()[0], which an empty holder does not
    // have.
    ASSERT_EQ(up->children().size(), c.places ? 1u : 0u) << c.type << "_" << c.number;
    if (!c.places) continue;
    EXPECT_EQ(down->children().size(), 1u);
    // Comparing the pointers shows that each holder got its own clip, which equal picture names
    // would not.
    EXPECT_NE(up->children()[0].get(), down->children()[0].get());  // two instances
    EXPECT_EQ(up->children()[0]->picture()->name, data::itemPictureName(c.pic, c.type, c.number));
  }
  widgets::removeItemClip(*up);
  widgets::removeItemClip(*up);  // an empty holder is fine
  EXPECT_TRUE(up->children().empty());
}

}  // namespace
