/*
 * Settles the mystery house's chances and outcomes in functions that keep no game state and change
 * nothing the player holds. mysteryHiding lays out a game, mysteryNext says how to go on after an
 * opening, and mysteryPrize turns the final count into a described prize. Random choices go
 * through pick, so the number and order of draws matter: an extra draw shifts the later results of
 * the same seed.
 */
#include "sidegames/mystery_rules.h"

#include <algorithm>
#include <cmath>

#include "sidegames/mystery_screen.h"

namespace sidegames {

namespace {

// One of `count` by a uniform draw.
std::size_t pick(const Random01& random01, std::size_t count) {
  // A draw of 0.5 with count 41 gives floor(20.5) = 20, an index from 0. The min catches a product
  // rounded up to count. count must be at least 1, or count - 1 wraps around.
  const auto k = static_cast<std::size_t>(std::floor(random01() * static_cast<double>(count)));
  return std::min(k, count - 1);
}

bool held(const std::vector<int>& list, int number) {
  // Number 0 wraps to a huge index, so it reads as not held, like a number past the list's end.
  const auto i = static_cast<std::size_t>(number - 1);
  return i < list.size() && list[i] > 0;
}

// The numbers of [from, to] not yet held.
std::vector<int> missing(const std::vector<int>& list, int from, int to) {
  std::vector<int> out;
  for (int n = from; n <= to; ++n)
    if (!held(list, n)) out.push_back(n);
  return out;
}

// A first pool while any of it is missing, else the rest; 0 when both are used up.
int eraOutfit(const std::vector<int>& first, const std::vector<int>& rest, const Random01& random01) {
  if (!first.empty()) return first[pick(random01, first.size())];
  if (!rest.empty()) return rest[pick(random01, rest.size())];
  return 0;
}

MysteryPrize consolation(int mode, int found, const Random01& random01) {
  const auto& kinds = mysteryConsolationKinds(mode);
  MysteryPrize p;
  p.kind = MysteryPrizeKind::Items;
  p.itemKind = kinds[pick(random01, kinds.size())];
  p.amount = mysteryConsolationAmount(mode, found);
  p.found = found;
  return p;
}

}  // namespace

MysteryHiding mysteryHiding(bool withEventItem, const Random01& random01) {
  std::vector<int> free(mysteryObjectNum);
  for (int k = 1; k <= mysteryObjectNum; ++k) free[static_cast<std::size_t>(k - 1)] = k;
  MysteryHiding h;
  auto take = [&] {
    const auto i = pick(random01, free.size());
    const int k = free[i];
    // A drawn object leaves the list, so no two finds share one. The event item is drawn last and
    // so never shifts the diamonds of a seed.
    free.erase(free.begin() + static_cast<std::ptrdiff_t>(i));
    return k;
  };
  for (int i = 0; i < mysteryDiamondNum; ++i) h.diamonds.push_back(take());
  if (withEventItem) h.eventItem = take();
  return h;
}

MysteryNext mysteryNext(int triesLeft, int found, long long brooches, bool offerTaken) {
  if (triesLeft <= 0) {
    if (found == 4 && brooches >= mysteryBroochTryPrice && !offerTaken) return MysteryNext::Offer;
    return MysteryNext::End;
  }
  return found >= mysteryDiamondNum ? MysteryNext::End : MysteryNext::GoOn;
}

int mysteryEndTextFrame(int found) {
  if (found >= 5) return 1;
  if (found == 4) return 2;
  if (found == 3) return 3;
  return 4;
}

const std::vector<int>& mysteryConsolationKinds(int mode) {
  static const std::vector<int> brooch{4, 6, 7}, others{3, 5, 6, 7};
  return mode == 1 ? brooch : others;
}

int mysteryConsolationAmount(int mode, int found) {
  if (found <= 1) return 1;
  if (found <= 3) return mode == 1 ? 3 : 2;
  return mode == 1 ? 4 : 3;
}

MysteryPrize mysteryPrize(const MysteryHoldings& held, int mode, int found, const Random01& random01) {
  if (found < mysteryDiamondNum) return consolation(mode, found, random01);
  MysteryPrize p;
  p.found = found;
  if (mode == 1) {
    std::vector<int> rest = missing(held.eraOutfits, 1, 60);
    for (int n : missing(held.eraOutfits, 71, 80)) rest.push_back(n);
    p.number = eraOutfit(missing(held.eraOutfits, 86, 90), rest, random01);
    // With 5 found but no outfit left to win, this gives the amount for 4, which is 4 items in
    // mode 1.
    if (p.number == 0) return consolation(mode, 4, random01);
    p.kind = MysteryPrizeKind::EraOutfit;
    return p;
  }
  // 1..5 leads to the magazine and 6..10 to an outfit, five chances in ten each; a used-up half
  // gives a consolation, never the other half.
  const int branch = static_cast<int>(pick(random01, 10)) + 1;
  if (branch <= 5) {
    std::vector<int> pages;
    for (int page = 4; page <= 6; ++page)
      if (!missing(*held.pages[page - 4], 1, 14).empty()) pages.push_back(page);
    if (pages.empty()) return consolation(mode, 4, random01);
    // The page is drawn before its item, so a page lacking 1 item is as likely as one lacking 14.
    // pages holds only pages with a gap, so items below cannot be empty.
    p.page = pages[pick(random01, pages.size())];
    const auto items = missing(*held.pages[p.page - 4], 1, 14);
    p.item = items[pick(random01, items.size())];
    p.kind = MysteryPrizeKind::MagazineItem;
    return p;
  }
  p.number = eraOutfit(missing(held.eraOutfits, 81, 85), missing(held.eraOutfits, 61, 70), random01);
  if (p.number == 0) return consolation(mode, 4, random01);
  p.kind = MysteryPrizeKind::EraOutfit;
  p.clothBranch = true;
  return p;
}

int mysterySpecialCloth(const std::vector<int>& specials, int count, const Random01& random01) {
  const auto free = missing(specials, 1, count);
  return free.empty() ? 0 : free[pick(random01, free.size())];
}

}  // namespace sidegames
