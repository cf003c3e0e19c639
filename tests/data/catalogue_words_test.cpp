// Every text that the catalogues name has its words in both languages, or is one of the texts
// that the content writers give: the item names, staff and shop descriptions, visitors, the
// magazine's items and the name of achievement kind 10.
#include "data/catalogue_words.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <vector>

#include "data/achievements.h"
#include "data/areas.h"
#include "data/cloth.h"
#include "data/collection.h"
#include "data/daily_bonus.h"
#include "data/decoration.h"
#include "data/magazine.h"
#include "data/materials.h"
#include "data/research.h"
#include "data/shop.h"
#include "data/staff.h"
#include "data/visitors.h"

namespace {

using data::Place;

std::set<std::string> catalogueKeys() {
  std::set<std::string> keys;
  auto add = [&](const std::string& k) {
    if (!k.empty()) keys.insert(k);
  };
  for (int t = 1; t <= 7; ++t)
    for (int n = 1; n <= data::clothTypeSize(t); ++n) add(data::itemNameKey(t, n));
  for (int a = 1; a <= 18; ++a) add(data::areaRow(a)->nameKey);
  for (int k = 1; k <= 14; ++k) add(data::materialRow(k)->nameKey);
  for (Place p : {Place::Store, Place::Atelier}) {
    for (int kind = 1; kind <= 5; ++kind)
      for (int m = 1; m <= data::staffCount(p, kind); ++m) {
        add(data::staffRow(p, kind, m)->nameKey);
        add(data::staffRow(p, kind, m)->expKey);
      }
    for (int kind = 1; kind <= 6; ++kind)
      for (int d = 1; d <= data::decoCount(p, kind); ++d) {
        const auto row = *data::decoRow(p, kind, d);
        add(row.nameKey), add(row.titleKey), add(row.titleWordKey);
      }
  }
  for (int tab = 2; tab <= 8; ++tab)
    for (int r = 1; r <= data::shopRowCount(tab); ++r)
      add(data::shopRow(tab, r)->nameKey), add(data::shopRow(tab, r)->expKey);
  for (auto m : {data::Mannequin::Cloth, data::Mannequin::Sundry})
    for (int l = 1; l <= 7; ++l) add(data::mannequinLevelRow(m, l)->expKey);
  for (int c = 1; c <= 8; ++c)
    for (int i = 1; i <= data::researchItemCount(c); ++i) add(data::researchRow(c, i)->nameKey);
  for (int k = 1; k <= 16; ++k) add(data::achieveKind(k)->nameKey);
  for (int tab : {2, 3, 4, 6})
    for (int g = 1; data::collectionReward(tab, g); ++g)
      add(data::collectionReward(tab, g)->nameKey), add(data::collectionReward(tab, g)->effectKey);
  for (int s = 1; s <= 3; ++s) {
    for (int d = 1; d <= 10; ++d) add(data::dailyBonusDay(s, d)->labelKey);
    add(data::dailyBonusSpecial(s)->labelKey);
  }
  for (int v = 1; v <= data::visitorCount; ++v) {
    const auto row = *data::visitorRow(v);
    add(row.nameKey), add(row.expKey), add(row.wishKey);
  }
  for (int p = 1; p <= 8; ++p)
    for (int i = 1; i <= 14; ++i) add(data::magazineItem(p, i)->nameKey);
  return keys;
}

TEST(CatalogueWords, EveryKeyIsWordedOrLeftToTheWriters) {
  // The families that the content writers give, and how many keys each has.
  const std::pair<const char*, std::size_t> families[] = {
      {R"(item\.[1-7]\.\d+)", 363},
      {R"(staff\.[12]\.[1-5]\.[1-5]\.exp)", 26},
      {R"(shop\.[568]\.\d\.exp|shop\.6\.[1-7]\.[12]\.exp)", 31},
      {R"(visitor\.\d+\.(name|exp|wish))", 141},
      {R"(magazine\.[1-8]\.\d+)", 112},
      {R"(achieve\.10\.name)", 1},
  };
  std::vector<std::regex> patterns;
  for (const auto& [family, _] : families) patterns.emplace_back(family);
  std::vector<std::size_t> counted(patterns.size());
  for (const std::string& key : catalogueKeys()) {
    bool writers = false;
    for (std::size_t f = 0; f < patterns.size(); ++f)
      if (std::regex_match(key, patterns[f])) writers = true, ++counted[f];
    if (!writers) {
      EXPECT_TRUE(testing_support::gameWords().find(key)) << "no words for " << key;
    }
  }
  for (std::size_t f = 0; f < patterns.size(); ++f)
    EXPECT_EQ(counted[f], families[f].second) << families[f].first;
}

// Keys named in the word file and by no catalogue are typing mistakes, but for the buy button's
// labels and the collection's empty text, which the screens name themselves.
TEST(CatalogueWords, TheWordFileHoldsNoStrayKeys) {
  const auto keys = catalogueKeys();
  const std::string file(assets::find("text/data.tsv"));
  const std::set<std::string> screens = {
      "shop.button.max", "shop.button.owned",      "shop.button.needwarehouse1", "shop.button.needwarehouse2",
      "shop.button.buy", "collection.effect.empty"};
  std::size_t from = 0;
  int lines = 0;
  while (from < file.size()) {
    const auto end = file.find('\n', from);
    const std::string line = file.substr(from, end - from);
    from = end == std::string::npos ? file.size() : end + 1;
    if (line.empty() || line[0] == '#') continue;
    const std::string key = line.substr(0, line.find('\t'));
    EXPECT_TRUE(keys.contains(key) || screens.contains(key)) << key;
    ++lines;
  }
  EXPECT_GT(lines, 200);  // the whole file was read
}

}  // namespace
