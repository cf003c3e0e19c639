// Achievements, collection rewards, unlock lists and the daily bonus.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/achievements.h"
#include "data/catalogue_words.h"
#include "data/collection.h"
#include "data/daily_bonus.h"
#include "data/unlocks.h"

namespace {

using data::Reward;
using data::RewardKind;
using testing_support::word;

TEST(Achievements, SixteenKindsOfRisingSteps) {
  for (int k = 1; k <= 16; ++k) {
    const auto kind = data::achieveKind(k);
    ASSERT_TRUE(kind) << k;
    EXPECT_EQ(kind->nameKey, "achieve." + std::to_string(k) + ".name");
    // Targets must rise strictly within a kind; two equal ones would be met by the same count.
    for (int s = 1; s < 5; ++s) EXPECT_LT(kind->steps[s - 1].target, kind->steps[s].target) << k;
    for (const auto& step : kind->steps) {
      EXPECT_NE(step.reward.kind, RewardKind::Brooch) << k;
      EXPECT_GT(step.reward.amount, 0);
    }
  }
  EXPECT_FALSE(data::achieveKind(0));
  EXPECT_FALSE(data::achieveKind(17));
}

TEST(Achievements, StatedSteps) {
  struct Row {
    int kind, step;
    std::int64_t target;
    Reward reward;
  };
  const Row rows[] = {{1, 2, 100, {RewardKind::Gold, 1000}},      {1, 3, 300, {RewardKind::Gold, 1500}},
                      {4, 3, 6, {RewardKind::Gold, 10}},          {4, 5, 9, {RewardKind::ShopPoint, 30}},
                      {16, 3, 30, {RewardKind::Gold, 150}},       {10, 1, 100, {RewardKind::Gold, 500}},
                      {10, 5, 5000, {RewardKind::ShopPoint, 40}}, {15, 3, 7, {RewardKind::Passion, 20}},
                      {11, 5, 500000, {RewardKind::Passion, 30}}, {14, 4, 100, {RewardKind::Luck, 20}}};
  for (const Row& r : rows) {
    const auto step = data::achieveKind(r.kind)->steps[r.step - 1];
    EXPECT_EQ(step.target, r.target) << r.kind << "/" << r.step;
    EXPECT_EQ(step.reward, r.reward) << r.kind << "/" << r.step;
  }
  EXPECT_EQ(word(data::achieveKind(16)->nameKey, "en"), "Go visit shop");
}

TEST(Collection, TabsAndGroupRewards) {
  // Tab and type agree from 1 to 4 and then part: tab 7 has type 5 and tab 8 type 7, while tabs 0,
  // 5 and 9 give 0. Using a tab where a type is wanted would work on the first tabs and go wrong
  // on later ones.
  const int types[] = {0, 1, 2, 3, 4, 0, 6, 5, 7, 0};
  for (int tab = 0; tab <= 9; ++tab) EXPECT_EQ(data::collectionTabType(tab), types[tab]) << tab;
  using data::CollectionRewardTyp;
  struct Row {
    int tab, groups;
    CollectionRewardTyp typ;
  };
  for (const Row& r : {Row{2, 18, CollectionRewardTyp::Gold}, Row{3, 8, CollectionRewardTyp::Gold},
                       Row{4, 13, CollectionRewardTyp::Costume}, Row{6, 18, CollectionRewardTyp::Gold}}) {
    for (int g = 1; g <= r.groups; ++g) EXPECT_EQ(data::collectionReward(r.tab, g)->typ, r.typ);
    // The first group past the end must be empty, which fixes the number of groups in the tab.
    EXPECT_FALSE(data::collectionReward(r.tab, r.groups + 1));
  }
  // Where the reward is a costume, the amount is a costume number and not a sum: with ten to a
  // set, group 5 gives 5 * 10 = 50.
  EXPECT_EQ(data::collectionReward(4, 5)->amount, 50);  // the tenth costume of the set
  EXPECT_EQ(data::collectionReward(4, 13)->amount, 130);
  EXPECT_EQ(data::collectionReward(6, 2)->amount, 1000);
  EXPECT_EQ(data::collectionReward(2, 1)->amount, 500);
  EXPECT_EQ(word(data::collectionReward(3, 1)->effectKey, "en"), "-");
  // Tabs 1, 7 and 8 have a type but no group reward, so a type other than 0 does not promise one.
  for (int tab : {1, 5, 7, 8}) EXPECT_FALSE(data::collectionReward(tab, 1));
}

TEST(Collection, EffectTexts) {
  struct Row {
    int tab, group;
    const char *ko, *en;
  };
  const Row rows[] = {
      {4, 1, "고대 이집트 의상 기본금액 10 상승", "Increase base price of Ancient Egyptian costumes by 10"},
      {6, 12, "2000 의상 기본금액 10 상승", "Increase base price of 2000 costumes by 10"},
      {6, 13, "올드머니 의상 기본금액 10 상승", "Old Money outfit base price increases by 10"},
      {6, 18, "생활한복2 의상 기본금액 10 상승", "Casual hanbok2 outfit base price increases by 10"},
  };
  // Two English wordings are in use within tab 6: group 12 starts with "Increase base price of",
  // while groups 13 and 18 put the name first. The rows hold both, so building all texts from one
  // pattern would fail.
  for (const Row& r : rows) {
    const auto c = *data::collectionReward(r.tab, r.group);
    EXPECT_EQ(word(c.effectKey, "ko"), r.ko);
    EXPECT_EQ(word(c.effectKey, "en"), r.en);
  }
  EXPECT_EQ(word(data::collectionReward(4, 13)->nameKey, "en"), "Norwegian");
}

TEST(Unlocks, SevenLists) {
  const std::size_t lengths[] = {1, 1, 8, 5, 18, 7, 1};
  for (int list = 1; list <= 7; ++list)
    EXPECT_EQ(data::possibleActionUnlockLevel(list).size(), lengths[list - 1]);
  EXPECT_EQ(data::possibleActionUnlockLevel(1)[0], 2);
  EXPECT_EQ(data::possibleActionUnlockLevel(2)[0], 3);
  EXPECT_EQ(data::possibleActionUnlockLevel(7)[0], 4);
  // A list number past the last gives an empty list, so its size has to be looked at before entry
  // 0 is read.
  EXPECT_TRUE(data::possibleActionUnlockLevel(8).empty());
  // Staff rows store positions in this list, and sorting it would hand members the levels of
  // others. is_sorted accepts equal neighbours, so at least one entry must be lower than the one
  // before it.
  const auto staff = data::possibleActionUnlockLevel(5);
  EXPECT_FALSE(std::ranges::is_sorted(staff));  // the order ties entries to members
}

// A day's label is its kind's word with the amount the ladder pays, so that the two never disagree.
TEST(DailyBonus, DaysAndTheirLabels) {
  using data::ShopItem;
  auto label = [](const data::DailyBonusDay& d, const char* language) {
    return testing_support::gameWords().get(d.labelKey, language, d.grant.amount);
  };
  struct Row {
    int set, day;
    data::Grant grant;
    const char *ko, *en;
  };
  const Row rows[] = {
      {1, 1, data::grantOf(RewardKind::Gold, 300), "골드 300", "Gold 300"},
      {1, 2, data::grantOf(ShopItem::Carrot, 1000), "당근 1000", "Carrot 1000"},
      {1, 4, data::grantOf(RewardKind::Brooch, 5), "브로치 5", "Brooch 5"},
      {2, 3, data::grantOf(RewardKind::Passion, 5), "열정 5", "Passion 5"},
      {2, 4, data::grantOf(RewardKind::Luck, 5), "행운 5", "Luck 5"},
      {3, 1, data::grantOf(RewardKind::Passion, 3), "열정 3", "Passion 3"},
      {3, 6, data::grantOf(RewardKind::Brooch, 10), "브로치 10", "Brooch 10"},
      {2, 9, data::grantOf(ShopItem::ShoppingSpree, 12), "지름신 12", "Shopping Spree 12"},
      {1, 10, data::grantOf(ShopItem::DoubleGain, 12), "골드/경험치x2 12",
       "Double Revenue/Experience Gain 12"},
  };
  for (const Row& r : rows) {
    const auto d = *data::dailyBonusDay(r.set, r.day);
    EXPECT_EQ(d.grant, r.grant) << r.en;
    EXPECT_EQ(label(d, "ko"), r.ko);
    EXPECT_EQ(label(d, "en"), r.en);
  }
  const RewardKind specials[] = {RewardKind::ShopPoint, RewardKind::Luck, RewardKind::ShopPoint};
  for (int set = 1; set <= 3; ++set) {
    const auto s = *data::dailyBonusSpecial(set);
    // Each set's special pays 50; only the kind changes, and sets 1 and 3 share theirs.
    EXPECT_EQ(s.grant, data::grantOf(specials[set - 1], 50));
    for (int day = 1; day <= 10; ++day) {
      const auto d = *data::dailyBonusDay(set, day);
      // A key without a word is reported here by set and day, before the next line searches the
      // text built from it.
      EXPECT_TRUE(testing_support::gameWords().find(d.labelKey)) << set << "." << day;
      EXPECT_NE(label(d, "en").find(std::to_string(d.grant.amount)), std::string::npos) << set << "." << day;
    }
  }
  EXPECT_EQ(label(*data::dailyBonusSpecial(2), "en"), "Luck 50");
  EXPECT_EQ(label(*data::dailyBonusSpecial(3), "ko"), "샵포인트 50");
  // Sets end at 3 and days at 10; one step past either must give an empty result.
  EXPECT_FALSE(data::dailyBonusDay(4, 1));
  EXPECT_FALSE(data::dailyBonusDay(1, 11));
}

// The position after day 10 is day 1 of the next set, and after set 3 the ladder returns to set 1,
// a cycle of 3 * 10 = 30 days.
TEST(DailyBonus, TheLadderRunsThroughTheSetsInTurn) {
  using P = data::DailyBonusPosition;
  // The extra brackets keep the comma inside the braces from being read as a separator of macro
  // arguments.
  EXPECT_EQ(data::dailyBonusNext({1, 1}), (P{1, 2}));
  EXPECT_EQ(data::dailyBonusNext({1, 10}), (P{2, 1}));
  EXPECT_EQ(data::dailyBonusNext({3, 10}), (P{1, 1}));
}

}  // namespace
