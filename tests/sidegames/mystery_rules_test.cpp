/*
 * Checks the mystery game's rules as plain function calls, with no screen behind them. Chance
 * comes in through a callable returning numbers in [0, 1), so a test that scripts the draws can
 * name the exact prize, while the hiding test runs a small generator over 200 seeds. Outfits,
 * items and objects are numbered from 1 but stored from index 0, hence the n - 1 throughout. What
 * the player already holds goes in as lists, where zero means not held.
 */
#include "sidegames/mystery_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace sidegames {
namespace {

// A source that hands out the given draws in turn (each in [0, 1)), then 0.
Random01 draws(std::vector<double> values) {
  // The position lives inside the closure, so the lambda must be mutable, and a copy of the
  // callable carries on from its own position. Once the list runs out each draw is 0.0, so a rule
  // that draws more often than scripted still gets a valid number.
  return [values, i = std::size_t{0}]() mutable { return i < values.size() ? values[i++] : 0.0; };
}

// Both ends are inclusive and count from 1: heldRange(90, 1, 90) marks every entry. The writes are
// unchecked, so from must be at least 1 and to at most size.
std::vector<int> heldRange(std::size_t size, int from, int to) {
  std::vector<int> v(size, 0);
  for (int n = from; n <= to; ++n) v[static_cast<std::size_t>(n - 1)] = 1;
  return v;
}

TEST(MysteryRules, ConsolationAmountsByModeAndDiamonds) {
  struct Row {
    int mode, found, amount;
  };
  // For 0 to 4 diamonds, mode 1 pays 1, 1, 3, 3, 4 and the other modes 1, 1, 2, 2, 3.
  for (const Row r : {Row{1, 0, 1}, Row{1, 1, 1}, Row{1, 2, 3}, Row{1, 3, 3}, Row{1, 4, 4}, Row{2, 0, 1},
                      Row{3, 1, 1}, Row{4, 2, 2}, Row{5, 3, 2}, Row{2, 4, 3}, Row{5, 4, 3}})
    EXPECT_EQ(mysteryConsolationAmount(r.mode, r.found), r.amount)
        << "mode " << r.mode << " found " << r.found;
  EXPECT_EQ(mysteryConsolationKinds(1), (std::vector<int>{4, 6, 7}));
  for (int mode = 2; mode <= 5; ++mode)
    EXPECT_EQ(mysteryConsolationKinds(mode), (std::vector<int>{3, 5, 6, 7}));
}

TEST(MysteryRules, TheTriesAreJudgedBeforeTheCount) {
  struct Row {
    int tries, found;
    long long brooches;
    bool taken;
    MysteryNext next;
  };
  // With tries left the game goes on unless all five are found. With none left, the offer needs
  // exactly four found, ten brooches and no earlier offer taken. A count of -1 is treated like 0.
  for (const Row r : {
           Row{5, 3, 0, false, MysteryNext::GoOn},
           Row{3, 5, 0, false, MysteryNext::End},     // all five before the last try
           Row{0, 5, 50, false, MysteryNext::End},    // the fifth on the last try: no offer
           Row{0, 4, 10, false, MysteryNext::Offer},  // exactly the offer's price
           Row{0, 4, 9, false, MysteryNext::End},
           Row{0, 4, 99, true, MysteryNext::End},  // once a game
           Row{0, 3, 99, false, MysteryNext::End},
           Row{-1, 4, 99, false, MysteryNext::Offer},
       })
    EXPECT_EQ(mysteryNext(r.tries, r.found, r.brooches, r.taken), r.next)
        << r.tries << " tries, " << r.found << " found, " << r.brooches << " brooches";
}

TEST(MysteryRules, EndTextFrames) {
  const int frames[] = {4, 4, 4, 3, 2, 1};
  for (int found = 0; found <= 5; ++found) EXPECT_EQ(mysteryEndTextFrame(found), frames[found]) << found;
}

TEST(MysteryRules, DiamondsAndEventItemLieUnderSixDifferentObjects) {
  std::set<int> seen;
  for (int seed = 0; seed < 200; ++seed) {
    // Unsigned arithmetic wraps, so the large products are well defined and each seed gives a
    // repeatable sequence.
    unsigned s = static_cast<unsigned>(seed) * 2654435761u + 1u;
    // The state is captured by reference, so it moves on from one draw to the next within a single
    // hiding.
    const MysteryHiding h = mysteryHiding(true, [&s] {
      s = s * 1103515245u + 12345u;
      // The lowest bits of such a generator repeat quickly, so bits 8 to 23 are used. The largest
      // result is 65535/65536, which keeps the draw below 1.
      return static_cast<double>((s >> 8) & 0xFFFF) / 65536.0;
    });
    ASSERT_EQ(h.diamonds.size(), 5u);
    std::set<int> objects(h.diamonds.begin(), h.diamonds.end());
    objects.insert(h.eventItem);
    // A set drops duplicates, so six entries prove that no two things share an object.
    ASSERT_EQ(objects.size(), 6u);
    for (int k : objects) ASSERT_TRUE(k >= 1 && k <= 41) << k;
    seen.insert(objects.begin(), objects.end());
  }
  EXPECT_EQ(seen.size(), 41u);  // every object can hide something
  EXPECT_EQ(mysteryHiding(false, draws({})).eventItem, 0);
  // Draws of 0.999 take the last free object each time.
  EXPECT_EQ(mysteryHiding(true, draws({0.999, 0.999, 0.999, 0.999, 0.999, 0.999})).diamonds,
            (std::vector<int>{41, 40, 39, 38, 37}));
}

// The view holds pointers to these page lists, so a Holdings must outlive any view taken from it.
// pages[0] stands for page 4, pages[1] for 5 and pages[2] for 6.
struct Holdings {
  std::vector<int> era = std::vector<int>(90, 0);
  std::vector<int> pages[3] = {std::vector<int>(14, 0), std::vector<int>(14, 0), std::vector<int>(14, 0)};
  MysteryHoldings view() const { return {era, {&pages[0], &pages[1], &pages[2]}}; }
};

TEST(MysteryRules, FullWinPoolsInTheirOrder) {
  struct Row {
    const char* what;
    int mode;
    std::vector<std::pair<int, int>> held;  // ranges of era outfits already held
    bool pagesFull;
    std::vector<double> random;
    MysteryPrizeKind kind;
    int number;  // era outfit, or the consolation's amount
  };
  // Outside mode 1 the first draw chooses the branch: here 0.0 and 0.2 lead to the magazine, 0.5
  // and above to clothes. The next draw chooses within it: with 81..85 held, 0.99 lands on 70, the
  // end of the remaining 61..70.
  const std::vector<Row> rows = {
      {"brooch, first pool", 1, {}, false, {0.0}, MysteryPrizeKind::EraOutfit, 86},
      {"brooch, last of the first pool", 1, {{86, 89}}, false, {0.0}, MysteryPrizeKind::EraOutfit, 90},
      {"brooch, the rest skips 61..70",
       1,
       {{1, 60}, {86, 90}},
       false,
       {0.0},
       MysteryPrizeKind::EraOutfit,
       71},
      {"other, cloth branch first pool", 4, {}, false, {0.5, 0.0}, MysteryPrizeKind::EraOutfit, 81},
      {"other, cloth branch rest", 4, {{81, 85}}, false, {0.9, 0.99}, MysteryPrizeKind::EraOutfit, 70},
      {"other, magazine branch", 2, {}, false, {0.0, 0.0, 0.0}, MysteryPrizeKind::MagazineItem, 0},
      {"other, magazine full falls back to 3", 4, {}, true, {0.2, 0.0}, MysteryPrizeKind::Items, 3},
      {"other, every outfit of the branch held",
       5,
       {{61, 70}, {81, 85}},
       false,
       {0.7, 0.0},
       MysteryPrizeKind::Items,
       3},
  };
  for (const Row& r : rows) {
    Holdings h;
    for (const auto& [from, to] : r.held)
      for (int n = from; n <= to; ++n) h.era[static_cast<std::size_t>(n - 1)] = 1;
    if (r.pagesFull)
      for (auto& p : h.pages) p.assign(14, 1);
    const MysteryPrize p = mysteryPrize(h.view(), r.mode, 5, draws(r.random));
    EXPECT_EQ(p.kind, r.kind) << r.what;
    // The table's number means an outfit in one kind of row and an amount in another, so it is
    // compared by kind.
    if (r.kind == MysteryPrizeKind::EraOutfit) {
      EXPECT_EQ(p.number, r.number) << r.what;
    }
    if (r.kind == MysteryPrizeKind::Items) {
      EXPECT_EQ(p.amount, r.number) << r.what;
      // Five diamonds were passed in, but a full win that falls back to items reports four,
      // matching the consolation it pays.
      EXPECT_EQ(p.found, 4) << r.what;
    }
    // The flag follows the prize, not the draw: the row drawing 0.7 enters the cloth branch, finds
    // every outfit held and ends with the flag false.
    EXPECT_EQ(p.clothBranch, r.mode != 1 && r.kind == MysteryPrizeKind::EraOutfit) << r.what;
  }
}

TEST(MysteryRules, BroochWinWithEveryOutfitHeldPaysFour) {
  Holdings h;
  h.era = heldRange(90, 1, 90);
  h.era[60] = 0;  // 61 is never drawn with brooches
  // Mode 1 chooses among kinds 4, 6 and 7, and a draw of 0.5 falls on the middle one, 6.
  const MysteryPrize p = mysteryPrize(h.view(), 1, 5, draws({0.5}));
  EXPECT_EQ(p.kind, MysteryPrizeKind::Items);
  EXPECT_EQ(p.itemKind, 6);
  EXPECT_EQ(p.amount, 4);
}

TEST(MysteryRules, MagazineItemComesFromAPageWithSomethingMissing) {
  Holdings h;
  h.pages[0].assign(14, 1);  // page 4 full
  h.pages[1].assign(14, 1);
  h.pages[1][9] = 0;  // page 5 misses only item 10
  // Branch draw 0.0 (magazine), page draw 0.0 (the first page with a gap: 5), item draw 0.0.
  const MysteryPrize p = mysteryPrize(h.view(), 3, 5, draws({0.0, 0.0, 0.0}));
  EXPECT_EQ(p.kind, MysteryPrizeKind::MagazineItem);
  EXPECT_EQ(p.page, 5);
  EXPECT_EQ(p.item, 10);
  // Pages 5 and 6 have gaps, so 0.99 takes the later one. Nothing on page 6 is held, which makes
  // item 1 its first missing item.
  const MysteryPrize q = mysteryPrize(h.view(), 3, 5, draws({0.0, 0.99, 0.0}));
  EXPECT_EQ(q.page, 6);
  EXPECT_EQ(q.item, 1);
}

TEST(MysteryRules, ShortGamesPayTheirConsolation) {
  Holdings h;
  // 0.99 takes the last of mode 1's kinds, 7. Below, 0.0 takes the first kind of mode 4, 3.
  const MysteryPrize brooch = mysteryPrize(h.view(), 1, 3, draws({0.99}));
  EXPECT_EQ(brooch.itemKind, 7);
  EXPECT_EQ(brooch.amount, 3);
  const MysteryPrize gold = mysteryPrize(h.view(), 4, 0, draws({0.0}));
  EXPECT_EQ(gold.itemKind, 3);
  EXPECT_EQ(gold.amount, 1);
}

TEST(MysteryRules, SpecialCostumeOnlyAmongThoseNotHeld) {
  std::vector<int> specials(20, 0);
  specials[0] = specials[1] = 1;
  EXPECT_EQ(mysterySpecialCloth(specials, 9, draws({0.0})), 3);
  EXPECT_EQ(mysterySpecialCloth(specials, 9, draws({0.999})), 9);
  // The value 2 counts as held just as 1 does. Entries 10 to 20 are still free, yet the answer is
  // 0 because the limit of 9 shuts them out.
  std::fill(specials.begin(), specials.begin() + 9, 2);
  EXPECT_EQ(mysterySpecialCloth(specials, 9, draws({0.5})), 0);
  EXPECT_EQ(mysterySpecialCloth({}, 9, draws({0.0})), 1);  // a short list holds nothing yet
}

}  // namespace
}  // namespace sidegames
