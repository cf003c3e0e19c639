// The goods customers carry: every item of a family goes into its carry holder on both figures of the
// customer, nothing else does, the counter takes them all off again, and a turned customer's holders
// swap sides while the pictures stay as they are.
#include "widgets/carried_goods.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_assets.h"
#include "data/cloth.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"

namespace {

constexpr const char* figures[] = {"mc_customer_up", "mc_customer_down"};
constexpr const char* holders[] = {"mc_cloth1", "mc_cloth2", "mc_cloth3", "mc_sundry1", "mc_sundry2"};

// A floor's store view with the fifteen customer slots, each with its two figures.
struct CarriedGoodsTest : ::testing::Test {
  stage::Stage st;
  stage::Library art{st};
  std::shared_ptr<stage::Clip> store;
  std::vector<std::string> errors;

  void SetUp() override {
    st.setErrorSink([this](const std::string& m) { errors.push_back(m); });
    app::loadAssets(st, art);
    store = stage::Clip::make(st, "mc_storeclip");
    for (int n = 1; n <= 15; ++n)
      for (const char* figure : figures)
        store->addChild(art.create("carriedholdertest", figure + std::to_string(n)));
  }
  void TearDown() override {
    for (auto& e : errors) ADD_FAILURE() << e;
  }
  stage::Clip& move(const char* figure, int slot) {
    return store->at(figure + std::to_string(slot) + ".mc_costomermove");
  }
  stage::Clip& holder(const char* figure, int slot, const std::string& name) {
    return move(figure, slot).child(name);
  }
  // The picture names in a holder of both figures, upper first: "rc41|rc41".
  std::string shown(int slot, const std::string& name) {
    std::string s;
    for (const char* figure : figures) {
      if (!s.empty()) s += "|";
      for (auto& pic : holder(figure, slot, name).children()) s += pic->picture()->name;
    }
    return s;
  }
  int picturesOnTheFloor() {
    int count = 0;
    for (int n = 1; n <= 15; ++n)
      for (const char* figure : figures)
        for (const char* name : holders) count += static_cast<int>(holder(figure, n, name).children().size());
    return count;
  }
};

TEST_F(CarriedGoodsTest, EveryItemOfAFamilyPlacesAndNothingOutsideItDoes) {
  struct Family {
    const char* stem;
    int slots;
    bool sundry;
    int items;  // of the catalogue that the family carries
  } families[] = {{"mc_cloth", widgets::carriedClothMax, false, 284},
                  {"mc_sundry", widgets::carriedSundryMax, true, 79}};
  for (const auto& f : families) {
    for (int slot = 0; slot <= f.slots + 1; ++slot) {
      int placed = 0;
      for (int type = 0; type <= 8; ++type) {
        for (int number = -1; number <= data::clothTypeSize(type) + 1; ++number) {
          const int customer = 1 + (type + number + 15) % 15;
          const bool ok =
              f.sundry ? widgets::salesRackSundryCustomerAddClip(art, *store, customer, type, slot, number)
                       : widgets::salesRackClothCustomerAddClip(art, *store, customer, type, slot, number);
          const bool inFamily = slot >= 1 && slot <= f.slots && data::isClothItem(type, number) &&
                                data::isSundry(type, number) == f.sundry;
          ASSERT_EQ(ok, inFamily) << f.stem << slot << " type " << type << " number " << number;
          ASSERT_EQ(picturesOnTheFloor(), ok ? 2 : 0)
              << f.stem << slot << " type " << type << " number " << number;
          if (!ok) continue;
          ++placed;
          const std::string holderName = f.stem + std::to_string(slot);
          const std::string pic = data::itemPictureName(data::ItemPicture::Rack, type, number);
          ASSERT_EQ(shown(customer, holderName), pic + "|" + pic);
          EXPECT_NE(holder(figures[0], customer, holderName).children()[0].get(),
                    holder(figures[1], customer, holderName).children()[0].get());
          widgets::removeCarriedGoods(*store, customer, f.sundry ? 0 : slot, f.sundry ? slot : 0);
        }
      }
      EXPECT_EQ(placed, slot >= 1 && slot <= f.slots ? f.items : 0) << f.stem << slot;
    }
  }
}

TEST_F(CarriedGoodsTest, TheCounterTakesEveryCarriedPictureOffBothFigures) {
  // Customer 7 takes three costume pieces, a sundry of type 4 and one of type 7; customer 15 the same dress
  // twice.
  widgets::salesRackClothCustomerAddClip(art, *store, 7, 4, 1, 1);
  widgets::salesRackClothCustomerAddClip(art, *store, 7, 4, 2, 2);
  widgets::salesRackClothCustomerAddClip(art, *store, 7, 4, 3, 130);
  widgets::salesRackSundryCustomerAddClip(art, *store, 7, 4, 1, 104);
  widgets::salesRackSundryCustomerAddClip(art, *store, 7, 7, 2, 9);
  widgets::salesRackClothCustomerAddClip(art, *store, 15, 6, 1, 10);
  widgets::salesRackClothCustomerAddClip(art, *store, 15, 6, 2, 10);
  EXPECT_EQ(shown(7, "mc_cloth1"), "rc41|rc41");
  EXPECT_EQ(shown(7, "mc_cloth2"), "rc42|rc42");
  EXPECT_EQ(shown(7, "mc_cloth3"), "rc4130|rc4130");
  EXPECT_EQ(shown(7, "mc_sundry1"), "rc4104|rc4104");
  EXPECT_EQ(shown(7, "mc_sundry2"), "rc79|rc79");
  EXPECT_EQ(shown(15, "mc_cloth1"), "rc610|rc610");
  EXPECT_EQ(shown(15, "mc_cloth2"), "rc610|rc610");

  widgets::removeCarriedGoods(*store, 7, 3, 2);
  EXPECT_EQ(picturesOnTheFloor(), 4);  // customer 15's goods stay

  // A record that counts more than was drawn: the holders without a picture are passed over.
  widgets::removeCarriedGoods(*store, 15, 3, 2);
  widgets::removeCarriedGoods(*store, 15, 9, 9);
  EXPECT_EQ(picturesOnTheFloor(), 0);
}

TEST_F(CarriedGoodsTest, ATurnedCustomerCarriesTheSameGoodsOnTheOtherSide) {
  widgets::salesRackClothCustomerAddClip(art, *store, 3, 1, 1, 7);
  widgets::salesRackSundryCustomerAddClip(art, *store, 3, 2, 1, 12);
  stage::Clip& up = move(figures[0], 3);
  struct Place {
    double x, y;
  };
  std::vector<Place> home;
  for (const char* name : holders) home.push_back({up.child(name).x(), up.child(name).y()});

  widgets::layCarryHolders(up, true);
  for (std::size_t k = 0; k < std::size(holders); ++k) {
    const stage::Clip& h = up.child(holders[k]);
    EXPECT_EQ(h.x(), -home[k].x) << holders[k];
    EXPECT_EQ(h.y(), home[k].y) << holders[k];
    EXPECT_EQ(h.scaleX(), h.scaleY()) << holders[k];  // neither the holder nor its picture is mirrored
  }
  EXPECT_NE(up.child("mc_cloth1").x(), home[0].x);  // the sides really swap
  EXPECT_EQ(shown(3, "mc_cloth1"), "rc17|rc17");
  EXPECT_EQ(shown(3, "mc_sundry1"), "rc212|rc212");
  EXPECT_EQ(up.child("mc_cloth1").children()[0]->scaleX(), 1);

  widgets::layCarryHolders(up, false);
  for (std::size_t k = 0; k < std::size(holders); ++k)
    EXPECT_EQ(up.child(holders[k]).x(), home[k].x) << holders[k];
}

}  // namespace
