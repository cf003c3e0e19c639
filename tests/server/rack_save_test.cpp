// The rack saves: a rack's saved form, what each place sends by its size and rooms owned, what the answers
// move on to, and which saves the day close counts.
#include "server/rack_save.h"

#include <gtest/gtest.h>

#include "game/fields.h"
#include "server/counted.h"
#include "server/deco_staff_save.h"
#include "server/item_save.h"
#include "support/scripted_game.h"

namespace {

using server::RackUse;
using Strings = std::vector<std::string>;

// Drives the rack saves against a scripted server: a test puts racks, sizes and ownership into the
// game state, triggers a save, reads the form of the latest request, then feeds in an answer and
// checks what the game did with it. One helper fills the plain rack lists and the other gathers
// the names of the fields sent as "EMPTY", so the tests can compare whole lists of names. Send and
// answer are separate steps because the follow-ups checked here run on the answer. The table test
// for the list format needs no game and calls the formatter directly.
class RackSaveTest : public testing_support::ScriptedGame {
 protected:
  // Every rack list of a place holding one item, so that only the rules make a rack "EMPTY".
  void fillEveryRack() {
    for (const std::string& name : g().fields->names()) {
      // The mannequin lists keep their starting value, which the floor test relies on when it
      // expects "0,0,0,0,0".
      const bool rack =
          name.find("RackInfoArray") != std::string::npos && name.find("Mannequin") == std::string::npos;
      const bool price =
          name.find("RackPriceArray") != std::string::npos && name.find("Mannequin") == std::string::npos;
      if (rack) {
        // A failed ASSERT here returns from this helper only; the test that called it runs on with
        // racks partly filled.
        ASSERT_TRUE(g().fields->set(name, "41"));
      } else if (price) {
        ASSERT_TRUE(g().fields->set(name, "900"));
      }
    }
  }
  std::vector<std::string> emptyFields() const {
    std::vector<std::string> out;
    // Needs at least one request sent. The names keep the order of the form, so comparing the
    // result with a list checks the field order too.
    for (const auto& [k, v] : scripted.sent.back().form)
      if (v == "EMPTY") out.push_back(k);
    return out;
  }
};

TEST(RackForm, ARackTravelsAsItsListsOrEmptyAndTheMannequinsWhole) {
  struct Row {
    Strings codes, prices;
    bool owned;
    RackUse use;
    const char *codesWire, *pricesWire;
  };
  // A plain rack becomes "EMPTY" for either of two reasons: it holds nothing, or it is not owned,
  // even with item 41 in it. Mannequins ignore both: five zeros travel as "0,0,0,0,0", and the
  // last row sends its 412 although `owned` is false.
  const Row rows[] = {
      {{"41"}, {"900"}, true, RackUse::Rack, "41", "900"},
      {{"41", "312"}, {"900", "1250"}, true, RackUse::Rack, "41,312", "900,1250"},
      {{}, {}, true, RackUse::Rack, "EMPTY", "EMPTY"},
      {{"41"}, {"900"}, false, RackUse::Rack, "EMPTY", "EMPTY"},
      {{"0", "0", "0", "0", "0"},
       {"0", "0", "0", "0", "0"},
       true,
       RackUse::Mannequins,
       "0,0,0,0,0",
       "0,0,0,0,0"},
      {{"412", "0", "0", "0", "0"},
       {"2100", "0", "0", "0", "0"},
       false,
       RackUse::Mannequins,
       "412,0,0,0,0",
       "2100,0,0,0,0"},
  };
  for (const Row& r : rows) {
    const server::RackForm form = server::rackListString(r.codes, r.prices, r.owned, r.use);
    EXPECT_EQ(form.codes, r.codesWire);
    EXPECT_EQ(form.prices, r.pricesWire);
  }
}

TEST_F(RackSaveTest, TheFloorSendsTheRacksItsSizeHasAndTheMannequinsWhole) {
  fillEveryRack();
  struct Row {
    int size;
    Strings empty;
  };
  const Row rows[] = {
      {1,
       {"storeClothRackInfoArray3", "storeClothRackPriceArray3", "storeSundryRackInfoArray2",
        "storeSundryRackPriceArray2"}},
      {2, {"storeSundryRackInfoArray2", "storeSundryRackPriceArray2"}},
      {3, {}},
  };
  for (const Row& r : rows) {
    // The racks stay filled from row to row, so the shrinking list of "EMPTY" fields comes from
    // the size alone: size 1 lacks cloth rack 3 and sundry rack 2, size 2 only sundry rack 2, size
    // 3 nothing.
    g().storeSizeTypNum = r.size;
    server::storeRackInfoSave(g());
    EXPECT_EQ(lastUrl(), "https://example.test/app/func_No7");
    EXPECT_EQ(emptyFields(), r.empty) << r.size;
    EXPECT_EQ(lastField("storeClothRackInfoArray1"), "41");
    EXPECT_EQ(lastField("storeClothRackPriceArray1"), "900");
    EXPECT_EQ(lastField("storeMannequinRackInfoArray"), "0,0,0,0,0") << "a new boutique's mannequins";
    EXPECT_EQ(lastField("storeClothMannequinTyp"), "0");
    scripted.answer(200, R"({"result":"ok"})");
  }

  // A mannequin upgrade sends its type alone.
  server::zgQuillaModeStoreRackSave(g(), {{"storeSundryMannequinTyp", "2"}});
  // The fields not passed in must be "", which differs from "EMPTY": the racks are still filled
  // here, yet neither their contents nor an "EMPTY" may go out with this save.
  for (const auto& [k, v] : scripted.sent.back().form)
    EXPECT_EQ(v, k == "ud" ? "42" : k == "storeSundryMannequinTyp" ? "2" : "") << k;
}

TEST_F(RackSaveTest, TheAtelierAndTheWarehousesSendWhatTheyHoldAndOwn) {
  fillEveryRack();
  // Codes and prices are cleared together, so this rack is "EMPTY" for its contents and not for a
  // size or an owner.
  g().atelierClothRackInfoArray2.clear();
  g().atelierClothRackPriceArray2.clear();
  server::atelierRackInfoSave(g());
  EXPECT_EQ(lastUrl(), "https://example.test/app/func_No8");
  EXPECT_EQ(emptyFields(), (Strings{"atelierClothRackInfoArray2", "atelierClothRackPriceArray2"}));
  scripted.answer(200, R"({"result":"ok"})");

  // The count is kept because a refused save must do two things: return false and leave no request
  // behind.
  const std::size_t sent = scripted.sent.size();
  EXPECT_FALSE(server::warehouseRackInfoSave(g())) << "no warehouse, no save";
  EXPECT_EQ(scripted.sent.size(), sent);

  g().warehouseHoldNum = 1;
  ASSERT_TRUE(server::warehouseRackInfoSave(g()));
  EXPECT_EQ(lastUrl(), "https://example.test/app/func_No9");
  const Strings secondEmpty = emptyFields();
  // Warehouse 2 has cloth racks 9 to 16 and sundry racks 5 to 8, so 8 + 4 = 12 racks with two
  // lists each make 24 fields.
  EXPECT_EQ(secondEmpty.size(), 24u) << "warehouse 2 is not owned, whatever its racks held";
  EXPECT_EQ(secondEmpty.front(), "warehouseClothRackInfoArray9");
  EXPECT_EQ(lastField("warehouseSundryRackInfoArray4"), "41");
  scripted.answer(200, R"({"result":"ok"})");

  // The second warehouse is opened by this field while `warehouseHoldNum` stays 1. Its racks now
  // travel, and only the sundry rack cleared below is left "EMPTY".
  g().warehouseAddHoldNum = 1;
  g().warehouseSundryRackInfoArray8.clear();
  g().warehouseSundryRackPriceArray8.clear();
  ASSERT_TRUE(server::warehouseRackInfoSave(g()));
  EXPECT_EQ(emptyFields(), (Strings{"warehouseSundryRackInfoArray8", "warehouseSundryRackPriceArray8"}));
  EXPECT_EQ(lastField("warehouseClothRackPriceArray16"), "900");
  scripted.answer(200, R"({"result":"ok"})");
}

TEST_F(RackSaveTest, AnAnswerEndsAMannequinPurchaseAndReloadsTheDeliveryBoards) {
  // One string records both reloads, so the checks cover their order and catch a reload that runs
  // twice.
  std::string reloads;
  g().zgQuillaModeOverseasDeliveryDataLoad = [&](game::mainclip&) { reloads += "overseas;"; };
  g().zgQuillaModeExpressDeliveryDataLoad = [&](game::mainclip&) { reloads += "express;"; };

  // Only the shop's own wait frame moves on to its result.
  g().gameMenuNum = 5;
  showPopup("shopitembuy", "shopitembuying");
  server::zgQuillaModeStoreRackSave(g(), {{"storeClothMannequinTyp", "1"}});
  scripted.answer(200, R"({"result":"ok"})");
  EXPECT_EQ(popup(), "shopitembuyend");
  // The same save is answered "ok" with another dialog up, which must stay as it is.
  showPopup("levelup");
  server::zgQuillaModeStoreRackSave(g(), {{"storeClothMannequinTyp", "2"}});
  scripted.answer(200, R"({"result":"ok"})");
  EXPECT_EQ(popup(), "levelup");
  // Closes the dialog so that the empty popup expected at the end of the test says something about
  // the failed save.
  game::messageMCClose(g());
  g().gameMenuNum = 1;

  g().warehouseHoldNum = 1;
  // Each board has its own mark that it waits for this save; an "ok" must clear both and reload
  // both.
  g().foreignDelivery.warehouseSaveNum = 1;
  g().expressDelivery.warehouseSaveNum = 1;
  server::warehouseRackInfoSave(g());
  scripted.answer(200, R"({"result":"ok"})");
  EXPECT_EQ(reloads, "overseas;express;");
  EXPECT_EQ(g().foreignDelivery.warehouseSaveNum + g().expressDelivery.warehouseSaveNum, 0);

  // "error" still reloads the overseas board; the express board waits for an "ok".
  reloads.clear();
  g().foreignDelivery.warehouseSaveNum = 1;
  g().expressDelivery.warehouseSaveNum = 1;
  server::warehouseRackInfoSave(g());
  scripted.answer(200, R"({"result":"error","message":"NotFound"})");
  EXPECT_EQ(reloads, "overseas;");
  EXPECT_EQ(g().expressDelivery.warehouseSaveNum, 1);
  // Outside the day close a failed warehouse save opens no dialog; the day close test below
  // expects "connectionerror" for a failed save.
  EXPECT_EQ(popup(), "");
}

TEST_F(RackSaveTest, TheDayCloseCountsTheRackAndItemSavesOnly) {
  int done = 0;
  // Stands in for the real end of the close, so each counted answer only adds one here.
  g().salesEndDataSaveDoneProc = [&](game::mainclip&) { ++done; };
  g().warehouseHoldNum = 1;
  struct Row {
    const char* what;
    void (*send)(game::mainclip&);
    bool counts;
  };
  // `send` is a plain function pointer, so calls with another return type or more arguments are
  // wrapped in lambdas, which must capture nothing to convert.
  const Row rows[] = {
      {"floor", server::storeRackInfoSave, true},
      {"atelier", server::atelierRackInfoSave, true},
      {"warehouses", [](game::mainclip& g) { server::warehouseRackInfoSave(g); }, true},
      {"items", server::shopItemHoldSave, true},
      {"research", [](game::mainclip& g) { server::researchInputSave(g, server::ResearchInput::Luck, 1); },
       false},
      {"decoration",
       [](game::mainclip& g) {
         server::zgQuillaModeDecoInfoSave(g, {{"storeDecoApplyArray", "1"}});
       },
       false},
      {"staff",
       [](game::mainclip& g) {
         server::zgQuillaModeStaffInfoSave(g, {{"storeStaffEmployArray", "1"}});
       },
       false},
  };
  g().isGameResulting = 1;
  for (const Row& r : rows) {
    const int before = g().isSalesEndDataCheckCount;
    // Announced before every row, also before the kinds that must not count, so a zero in the
    // table is due to the kind of save and not to a missing announcement.
    server::countDayCloseSave(g());
    r.send(g());
    scripted.answer(200, R"({"result":"ok"})");
    EXPECT_EQ(g().isSalesEndDataCheckCount - before, r.counts ? 1 : 0) << r.what;
  }
  // The floor, atelier, warehouse and item rows make four; the other three rows add nothing.
  EXPECT_EQ(done, 4);
  // A save that the close did not start (a purchase's, meanwhile) counts for nothing.
  server::storeRackInfoSave(g());
  scripted.answer(200, R"({"result":"ok"})");
  EXPECT_EQ(done, 4);
  // One of its own that fails would keep the close waiting for ever.
  server::countDayCloseSave(g());
  server::atelierRackInfoSave(g());
  scripted.answer(200, R"({"result":"error"})");
  EXPECT_EQ(popup(), "connectionerror");
}

}  // namespace
