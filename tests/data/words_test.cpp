// The catalogue's words as the game builds them in: every name and description in both languages,
// within the room their screens give them, and item names that say what the item is.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "assets/assets.h"
#include "data/catalogue_words.h"
#include "stage/text.h"

namespace {

const stage::Words& builtInWords() {
  return testing_support::gameWords();
}

// Turns UTF-8 into one char32_t per character, so that size() gives a length in characters and
// single characters can be tested by range.
std::u32string decode(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The first byte tells how many bytes follow: none below 0x80, one below 0xE0, two below 0xF0,
    // otherwise three.
    const int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
    // Keeps only the value bits of the first byte. For "교" (EA B5 90) two bytes follow, the mask
    // is 0x0F and 0xA remains; adding six bits from each following byte gives 0x2B5 and then
    // 0xAD50.
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    // The size check keeps a sequence cut off at the end of the text from reading past it.
    for (int k = 1; k <= extra && i + k < s.size(); ++k) c = (c << 6) | (s[i + k] & 0x3F);
    out.push_back(c);
    i += extra + 1;
  }
  return out;
}

// The items of each type, set by set.
struct ItemType {
  int type;
  // Item numbers run on from set to set within a type and start at 1. The sundries below use these
  // running numbers, so changing a set's size shifts every number after it.
  std::vector<int> setSizes;
  std::set<int> sundries;
};

std::vector<int> repeat(int size, int sets) {
  // Parentheses matter: they make a list of that many equal sizes, so repeat(11, 3) is 11, 11, 11.
  // Braces would make a list of just the two numbers.
  return std::vector<int>(sets, size);
}

// In a type whose sets have three items this marks the last item of each set: 3, 6, 9 and so on up
// to 54.
std::set<int> everyThird(int last) {
  std::set<int> s;
  for (int n = 3; n <= last; n += 3) s.insert(n);
  return s;
}

const std::vector<ItemType>& itemTypes() {
  static const std::vector<ItemType> types = {
      {1, repeat(11, 3), {23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33}},
      {2, repeat(3, 18), everyThird(54)},
      {3, {5, 5, 5, 5, 4, 5, 5, 5}, {15, 16, 18, 23, 37, 38, 39}},
      {4, repeat(10, 13), {6,  12, 15, 25, 26,  36,  45,  48,  54,  55, 65,
                           78, 79, 85, 97, 104, 109, 114, 115, 127, 129}},
      {5, {8}, {}},
      {6, repeat(5, 18), {2, 3, 6, 9, 19, 21, 34, 50, 55, 60, 64, 69, 72, 75, 80, 84, 85, 86}},
      {7, {9}, {2, 5, 8, 9}},
  };
  return types;
}

int itemCount(const ItemType& t) {
  int n = 0;
  for (int s : t.setSizes) n += s;
  return n;
}

std::string itemKey(int type, int number) {
  return "item." + std::to_string(type) + "." + std::to_string(number);
}

// A key that a screen shows, with the most characters each language may take there (0: no bound).
struct Expected {
  std::string key;
  std::size_t ko = 0, en = 0;
};

// Builds the keys from the counts of each group instead of reading them from the word list, so a
// missing entry can be noticed at all.
std::vector<Expected> expectedKeys() {
  std::vector<Expected> keys;
  for (const auto& t : itemTypes())
    for (int n = 1; n <= itemCount(t); ++n) keys.push_back({itemKey(t.type, n), 17, 28});
  for (int n : {25, 35, 39}) keys.push_back({"research." + std::to_string(n) + ".name", 17, 28});

  // Staff per kind, one row for each place. Both rows add up to 13, which gives the 26 in the key
  // count below.
  const std::array<std::array<int, 5>, 2> staffPerKind = {{{1, 1, 5, 4, 2}, {2, 2, 2, 5, 2}}};
  for (int place = 1; place <= 2; ++place)
    for (int kind = 1; kind <= 5; ++kind)
      for (int m = 1; m <= staffPerKind[place - 1][kind - 1]; ++m)
        keys.push_back({"staff." + std::to_string(place) + "." + std::to_string(kind) + "." +
                        std::to_string(m) + ".exp"});

  // Pairs of a shop tab and its number of rows, 31 rows in all; with the 11 mannequin keys that
  // makes 42.
  const std::array<std::pair<int, int>, 6> shopRows = {{{2, 3}, {3, 3}, {4, 5}, {5, 8}, {6, 9}, {8, 3}}};
  for (auto [tab, rows] : shopRows)
    for (int row = 1; row <= rows; ++row)
      keys.push_back({"shop." + std::to_string(tab) + "." + std::to_string(row) + ".exp"});
  // The mannequins' next level, by the level they stand at; the sundry one skips level 5.
  for (int level : {1, 2, 3, 4, 5, 6}) keys.push_back({"shop.6." + std::to_string(level) + ".1.exp"});
  for (int level : {1, 2, 3, 4, 6}) keys.push_back({"shop.6." + std::to_string(level) + ".2.exp"});

  for (int v = 1; v <= 47; ++v) {
    const std::string stem = "visitor." + std::to_string(v);
    keys.push_back({stem + ".name", 8, 39});
    keys.push_back({stem + ".exp", 22, 45});
    keys.push_back({stem + ".wish", 44, 100});
  }
  for (int page = 1; page <= 8; ++page)
    for (int i = 1; i <= 14; ++i)
      keys.push_back({"magazine." + std::to_string(page) + "." + std::to_string(i), 7, 22});
  return keys;
}

TEST(CatalogueWords, EveryKeyIsWordedInBothLanguagesWithinItsRoom) {
  const auto keys = expectedKeys();
  // Items, research names, staff, shop, visitors and magazine, in that order: 687 keys. This
  // guards the key builder itself, since a group that it dropped would otherwise go unchecked.
  EXPECT_EQ(keys.size(), 363u + 3 + 26 + 42 + 3 * 47 + 112);
  for (const auto& k : keys) {
    const auto* e = builtInWords().find(k.key);
    if (!e) {
      // Records the failure and goes on, so one run lists every missing key.
      ADD_FAILURE() << "no words for " << k.key;
      continue;
    }
    EXPECT_FALSE(e->ko.empty() || e->en.empty()) << k.key;
    EXPECT_EQ(e->ko.find('\n'), std::string::npos) << k.key;
    EXPECT_EQ(e->en.find('\n'), std::string::npos) << k.key;
    // Staff and shop texts are added without a bound, so for them only presence and the single
    // line are checked.
    if (k.ko) {
      EXPECT_LE(decode(e->ko).size(), k.ko) << k.key << ": " << e->ko;
    }
    if (k.en) {
      EXPECT_LE(decode(e->en).size(), k.en) << k.key << ": " << e->en;
    }
  }
}

bool isHangulOrSpace(char32_t c) {
  // The range is the block of composed Hangul syllables; single letters of the alphabet, digits
  // and punctuation fall outside it.
  return c == U' ' || (c >= 0xAC00 && c <= 0xD7A3);
}
bool isLatin(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

TEST(ItemNames, AreHangulWordsAndPlainEnglishWords) {
  for (const auto& t : itemTypes())
    for (int n = 1; n <= itemCount(t); ++n) {
      const auto* e = builtInWords().find(itemKey(t.type, n));
      if (!e) continue;  // reported by the key test
      std::u32string ko = decode(e->ko);
      if (t.type == 5) {  // a storybook volume opens with its number: "Vol.IV"
        EXPECT_TRUE(ko.starts_with(U"Vol.")) << e->ko;
        // Cuts the volume mark up to the first space, and that space may stay because spaces are
        // allowed. A name without a space is erased whole, and the check below holds for the empty
        // rest.
        ko.erase(0, std::min(ko.find(U' '), ko.size()));
      }
      EXPECT_TRUE(std::ranges::all_of(ko, isHangulOrSpace)) << e->ko;
      EXPECT_TRUE(std::ranges::all_of(decode(e->en), [](char32_t c) {
        return isLatin(c) || std::u32string_view(U" '-&.").find(c) != std::u32string_view::npos;
      })) << e->en;
    }
}

std::string lastWord(const std::string& s) {
  // Without a space rfind returns npos, and npos + 1 wraps to 0, so a one-word name comes back
  // whole. "School Uniform" gives "Uniform".
  return s.substr(s.rfind(' ') + 1);
}

// The last word of a name says what the item is. These words name sundries; any other word names clothing.
const std::set<std::string> sundryWordsEn = {
    "Armlet",   "Backpack", "Bag",        "Bangles",   "Beanie",      "Belt",    "Beret",   "Bonnet",
    "Boots",    "Bracelet", "Brooch",     "Cap",       "Charm",       "Choker",  "Clips",   "Clutch",
    "Coiffe",   "Comb",     "Crown",      "Earrings",  "Espadrilles", "Fan",     "Glasses", "Gloves",
    "Hairband", "Hairpin",  "Handbag",    "Hat",       "Headdress",   "Heels",   "Helmet",  "Hood",
    "Loafers",  "Mittens",  "Mitts",      "Moccasins", "Necklace",    "Parasol", "Pendant", "Pumps",
    "Purse",    "Ribbon",   "Sandals",    "Satchel",   "Scarf",       "Shawl",   "Shoes",   "Sneakers",
    "Socks",    "Sombrero", "Sunglasses", "Tiara",     "Wreath",
};
// Matched as endings, not whole words, so a joined word that ends in "모자" counts as well.
// One-syllable entries such as "신" or "핀" match any last word with that final syllable, so a
// clothing name must not end in one.
const std::vector<std::string> sundryEndingsKo = {
    "가방",     "관",       "구두", "귀걸이", "노리개",       "댕기",     "띠",       "로퍼", "리본",
    "머리쓰개", "머리장식", "모자", "목걸이", "백",           "베레모",   "벨트",     "보닛", "부채",
    "부츠",     "브로치",   "비니", "빗",     "샌들",         "선글라스", "솜브레로", "숄",   "스카프",
    "신",       "안경",     "양말", "양산",   "에스파드리유", "운동화",   "장갑",     "장화", "초커",
    "클러치",   "토시",     "투구", "티아라", "팔찌",         "팩",       "펜던트",   "핀",   "하이힐",
};

TEST(ItemNames, SundriesAreNamedAsSundriesAndClothesAsClothes) {
  for (const auto& t : itemTypes())
    for (int n = 1; n <= itemCount(t); ++n) {
      const auto* e = builtInWords().find(itemKey(t.type, n));
      if (!e) continue;  // reported by the key test
      const bool sundry = t.sundries.contains(n);
      const std::string ko = lastWord(e->ko);
      // Compares for equality, so it fails both ways: a sundry whose last word isn't listed, and
      // clothing whose last word is. A new kind of sundry needs its word in both lists.
      EXPECT_EQ(sundryWordsEn.contains(lastWord(e->en)), sundry) << itemKey(t.type, n) << ": " << e->en;
      EXPECT_EQ(std::ranges::any_of(sundryEndingsKo, [&](const std::string& w) { return ko.ends_with(w); }),
                sundry)
          << itemKey(t.type, n) << ": " << e->ko;
    }
}

TEST(ItemNames, DifferWithinEverySet) {
  for (const auto& t : itemTypes()) {
    int n = 1;
    for (int size : t.setSizes) {
      // Started afresh for each set, so a name may return in another set of the same type but not
      // within its own.
      std::set<std::string> ko, en;
      // Here k counts inside the set while n keeps the running item number. Both advance in the
      // loop header, so skipping a missing entry doesn't shift the numbers that follow.
      for (int k = 0; k < size; ++k, ++n) {
        const auto* e = builtInWords().find(itemKey(t.type, n));
        if (!e) continue;
        EXPECT_TRUE(ko.insert(e->ko).second) << itemKey(t.type, n) << ": " << e->ko;
        EXPECT_TRUE(en.insert(e->en).second) << itemKey(t.type, n) << ": " << e->en;
      }
    }
  }
}

TEST(ItemNames, ResearchScreenRenamesThreeTrendItemsInEnglishOnly) {
  for (int n : {25, 35, 39}) {
    const auto* item = builtInWords().find(itemKey(3, n));
    const auto* research = builtInWords().find("research." + std::to_string(n) + ".name");
    // An assertion, since both entries are read right after it.
    ASSERT_TRUE(item && research) << n;
    EXPECT_EQ(research->ko, item->ko);
    EXPECT_NE(research->en, item->en);
  }
  EXPECT_EQ(builtInWords().get(itemKey(3, 1), "ko"), "교복");
  EXPECT_EQ(builtInWords().get(itemKey(3, 1), "en"), "School Uniform");
}

}  // namespace
