/*
 * Drives the one receive function by page and item and checks what it leaves behind: the mark in
 * that page's list and its save, the selector for handling the answer, and the page and item noted
 * for the prize. Where a save is sent, it is answered before the next case, so the cases do not
 * queue up behind each other.
 */
#include "rules/magazine.h"

#include <gtest/gtest.h>

#include "support/scripted_game.h"

namespace {

class MagazineReceive : public testing_support::ScriptedGame {};

TEST_F(MagazineReceive, MarksTheItemAndSavesItsPageAlone) {
  const struct {
    int page, item;
    const char* key;
    std::size_t index;
  } cases[] = {{1, 1, "fashionMagazineItemInfoArray1", 0},
               {3, 4, "fashionMagazineItemInfoArray3", 3},
               {8, 14, "fashionMagazineItemInfoArray8", 13}};
  for (const auto& c : cases) {
    const std::size_t before = scripted.sent.size();
    rules::fashionMagazineItemReceiveProc(g(), c.page, c.item);
    ASSERT_EQ(scripted.sent.size(), before + 1) << c.page;
    EXPECT_EQ(endpoint(before), "func_No22");
    // Only filled fields are listed, as name=value; a second entry would mean that another page
    // was saved too.
    const std::vector<std::string> sent = filled(before);
    ASSERT_EQ(sent.size(), 1u) << c.page;
    EXPECT_EQ(sent[0].substr(0, sent[0].find('=')), c.key);
    const std::string list = sent[0].substr(sent[0].find('=') + 1);
    // Entries are single digits with commas between, so entry n stands at character 2n: item 4 has
    // index 3 and is read at character 6.
    EXPECT_EQ(list[c.index * 2], '1') << c.page;
    ok();
  }
}

TEST_F(MagazineReceive, OnlyTheMagazineAndTheMysteryHouseMarkTheAnswerAsTheirs) {
  // Menus 14 and 16 set their own selector; the others must leave the 3 put there beforehand.
  const struct { int menu, selector; } cases[] = {{14, 4}, {16, 5}, {1, 3}, {0, 3}};
  for (const auto& c : cases) {
    g().gameMenuNum = c.menu;
    g().shopItemSaveTypNum = 3;  // left by another sender
    rules::fashionMagazineItemReceiveProc(g(), 2, 12);
    EXPECT_EQ(g().shopItemSaveTypNum, c.selector) << c.menu;
    // Cleared so that the answer is not handled under the selector just checked.
    g().shopItemSaveTypNum = 0;
    ok();
  }
}

TEST_F(MagazineReceive, AnItemOffThePagesChangesNothing) {
  const auto page1 = g().fashionMagazineItemInfoArray1;
  // One step outside each end: pages run from 1 to 8 and items from 1 to 14.
  for (auto [page, item] : {std::pair{0, 1}, {9, 1}, {1, 0}, {1, 15}})
    rules::fashionMagazineItemReceiveProc(g(), page, item);
  EXPECT_TRUE(scripted.sent.empty());
  EXPECT_EQ(g().fashionMagazineItemInfoArray1, page1);
}

TEST_F(MagazineReceive, PagesFourToEightNameTheFindForTheMysteryHousePrize) {
  const struct {
    int page, item, typ, num;
  } cases[] = {{3, 4, 0, 0}, {4, 2, 4, 2}, {6, 14, 6, 14}, {8, 5, 8, 5}};
  for (const auto& c : cases) {
    // Reset for each case, so that values left by an earlier page cannot pass for this one's.
    g().mysteryHouseReceiveMagazineTyp = 0;
    g().mysteryHouseReceiveMagazineNum = 0;
    rules::fashionMagazineItemReceiveProc(g(), c.page, c.item);
    EXPECT_EQ(g().mysteryHouseReceiveMagazineTyp, c.typ) << c.page;
    EXPECT_EQ(g().mysteryHouseReceiveMagazineNum, c.num) << c.page;
    ok();
  }
}

}  // namespace
