// The decoration screen's list taps and its floor and wallpaper commands: where the command clip goes,
// what all, one and one-plus stage, charge and wait for, the drag's drop and the way back to browsing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/mainclip.h"
#include "game/popup.h"
#include "manage/deco_screen.h"
#include "server/deco_staff_save.h"
#include "stage/clip.h"
#include "stage/symbol.h"
#include "support/scripted_game.h"

namespace {

using manage::DecorationScreen;

// Calls the screen's command methods directly, without a finger on the stage, and answers the
// server requests by hand with ok() and error(). That lets a test cancel, press again or move the
// clip while a save is still open.
class DecoCommandTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    deco = std::make_unique<DecorationScreen>(g());
    // The game holds a plain pointer while the fixture owns the screen, so TearDown has to clear
    // this slot before it destroys the screen.
    g().menuMC[3] = deco.get();
    g().floorWallpaperCommandView = [this](game::mainclip&) {
      // The hook is given no design number, so it uses the one chosen in the list. A test that
      // reaches it must have set categoryItemNum, which show() does.
      deco->floorWallpaperCommandView(deco->categoryItemNum);
    };
    g().commandclipBack = [this](game::mainclip&, int sub) { deco->commandclipBack(sub); };
    g().qmGameSoundNum = 1;
    g().isActiveNum = 1;
    storeSize(1);
    // The strips the list taps read (the screen's art draws them; a bare clip serves here).
    for (const char* strip : {"mc_decomenuclip1", "mc_decomenuclip2"})
      if (!deco->uimenu().find(strip)) deco->uimenu().addChild(stage::Clip::make(app->stage, strip));
  }
  void TearDown() override {
    // The game's links to the screen are cut before the screen is destroyed and the base class
    // tears down the rest; in another order the slot would point at a dead object.
    g().menuMC[3] = nullptr;
    g().decoSaveAnswered = nullptr;
    deco.reset();
    ScriptedGame::TearDown();
  }
  // A store of this size with design 1 on every tile and panel, 36 copies of floor 1 and 12 of wallpaper 1.
  void storeSize(int size) {
    // Sizes start at 1, so entry 0 only fills the place. Size 2, for example, has 49 tiles and 14
    // panels.
    const int tiles[] = {0, 36, 49, 64}, panels[] = {0, 12, 14, 16};
    g().storeSizeTypNum = size;
    g().currentStoreFloorMaxNum = tiles[size];
    g().currentStoreWallpaperMaxNum = panels[size];
    layout(1, std::vector<int>(static_cast<std::size_t>(tiles[size]), 1));
    layout(2, std::vector<int>(static_cast<std::size_t>(panels[size]), 1));
    g().storeDecoHoldArray1.assign(30, 0);
    g().storeDecoHoldArray2.assign(30, 0);
    // As many copies of design 1 are held as are laid, 36 of 36 in the smallest store, so none is
    // spare. Other designs start with none held.
    g().storeDecoHoldArray1[0] = tiles[size];
    g().storeDecoHoldArray2[0] = panels[size];
  }
  // Writes the same list to the game's applied array and to the screen's current and previous
  // ones, so a test starts with no difference between them.
  void layout(int kind, std::vector<int> tiles) {
    (kind == 1 ? g().storeFloorApplyArray : g().storeWallpaperApplyArray) = tiles;
    (kind == 1 ? deco->currentDecoNum1_1 : deco->currentDecoNum1_2) = tiles;
    (kind == 1 ? deco->prevDecoNum1_1 : deco->prevDecoNum1_2) = tiles;
  }
  // Design `item` of kind 1 or 2 in the panel, held `held` times, in install mode `mode`, at `price`.
  void show(int kind, int item, int held, int mode, int priceTyp = 2, std::int64_t price = 100) {
    // Sets by hand what choosing a design would leave behind. Mode 1 buys a copy and mode 2 lays
    // one already owned; price type 1 is brooches and 2 is gold. Designs count from 1 while the
    // hold arrays count from 0, hence item - 1. The values in g() must name the same design as
    // those in the screen.
    deco->categoryMenuNum = 1;
    deco->categorySubMenuNum = kind;
    deco->categoryItemNum = item;
    (kind == 1 ? g().storeDecoHoldArray1 : g().storeDecoHoldArray2)[static_cast<std::size_t>(item - 1)] =
        held;
    (kind == 1 ? deco->floorInstallMode : deco->wallpaperInstallMode) = mode;
    g().decoItemTyp = 1;
    g().decoItemSub = kind;
    g().decoItemNum = item;
    g().decoItemPriceTyp = priceTyp;
    g().decoItemPrice = price;
  }
  stage::Clip& command(int kind) { return deco->commandclip(kind); }
  stage::Clip& button(int kind, const char* name) { return command(kind).child(name); }
  stage::Clip& piece(int kind, int n) {
    return deco->viewclip1().child((kind == 1 ? "mc_floor" : "mc_wallpaper") + std::to_string(n));
  }
  // Lists the sounds played since audio->calls was last cleared, in order, so a test clears the
  // list just before the action it wants to hear.
  std::vector<std::string> effects() {
    std::vector<std::string> out;
    for (const auto& c : audio->calls) out.push_back(c.name);
    return out;
  }
  std::unique_ptr<DecorationScreen> deco;
};

TEST_F(DecoCommandTest, AReleaseIsATapOnlyOnThePressedSlotOfAStillStripWithinTheKind) {
  struct Case {
    int category, kind, pressed, released;
    double moved;
    bool tap;
  } cases[] = {
      {1, 1, 4, 4, 5.9, true},   // moved by less than 6
      {1, 1, 4, 4, 6, false},    // a drag
      {1, 2, 4, 4, -6, false},   // ... either way
      {1, 2, 3, 4, 0, false},    // pressed elsewhere
      {1, 1, 28, 28, 0, true},   // a kind has 28 designs
      {1, 1, 29, 29, 0, false},  // ... not 29
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.category << "." << c.kind << " slot " << c.released << " moved "
                                    << c.moved);
    deco->categoryMenuNum = c.category;
    deco->categorySubMenuNum = c.kind;
    const int list = c.category;
    stage::Clip& strip = deco->uimenu().child("mc_decomenuclip" + std::to_string(list));
    strip.setX(150);
    // The strip's start is kept in menuOldYPos, though the movement is along x. With both at 150,
    // a release at 155.9 has moved 5.9 and is a tap, while 156 is a drag.
    deco->menuOldYPos[static_cast<std::size_t>(list)] = 150;
    deco->mcDecomenuclipBtnBlankDownProc(list, c.pressed);
    strip.setX(150 + c.moved);
    // Cleared after the press, so that only a sound made by the release can count as the tap.
    audio->calls.clear();
    deco->mcDecomenuclipBtnBlankUpProc(list, c.released);
    EXPECT_EQ(effects() == std::vector<std::string>{"efs_4"}, c.tap);
  }
}

TEST_F(DecoCommandTest, TheFloorCommandStandsOnTheFirstTileWithoutTheDesign) {
  std::vector<int> tiles(36, 1);
  tiles[0] = 3;  // tile 1 shows design 3 already
  layout(1, tiles);
  show(1, 3, 0, 1, 2, 120);
  deco->floorWallpaperCommandView(3);
  EXPECT_EQ(deco->currentFloorPosNum, 2);
  // The position is kept twice, in the screen and in the game, and the two must agree when the
  // clip is placed.
  EXPECT_EQ(g().decoItemFloorPosNum, 2);
  EXPECT_EQ(command(1).x(), piece(1, 2).x());
  // The floor clip stands 47 above its tile, so code that turns a clip position back into a tile
  // has to add the 47 again.
  EXPECT_EQ(command(1).y(), piece(1, 2).y() - 47);
  EXPECT_EQ(command(1).child("mc_floor").currentLabel(), "fl3");
  EXPECT_EQ(deco->viewclip1().y(), -30);
  EXPECT_FALSE(deco->uimenu().visible());
  EXPECT_EQ(deco->decoModeNum, 1);
  EXPECT_FALSE(deco->viewclip1().child("mc_counter1").visible());
  EXPECT_EQ(button(1, "btn_one").child("txt_price").text(), "120");
  EXPECT_EQ(button(1, "btn_one").child("mc_pricetyp").currentFrame(), 2);
}

TEST_F(DecoCommandTest, PlacingAnOwnedCopyShowsNoPrice) {
  // Five copies of design 2 are held and none is laid, so mode 2 has something to lay and there is
  // nothing to pay.
  show(1, 2, 5, 2);
  deco->floorWallpaperCommandView(2);
  for (const char* name : {"btn_oneplus", "btn_one"}) {
    EXPECT_FALSE(button(1, name).child("mc_pricetyp").visible());
    EXPECT_EQ(button(1, name).child("txt_price").text(), "");
  }
}

TEST_F(DecoCommandTest, WhenEveryTileShowsTheDesignOnlyAnUnheldOneGetsTheClip) {
  show(1, 1, 36, 2);
  deco->floorWallpaperCommandView(1);  // held: no clip, still browsing
  EXPECT_EQ(deco->decoModeNum, 0);
  // -460 is where the command clip is parked while browsing; the tests below use it to tell that
  // the clip is away.
  EXPECT_EQ(command(1).x(), -460);
  // With no copy held and no tile lacking the design, the clip falls back to tile 1 instead of
  // staying away.
  g().storeDecoHoldArray1[0] = 0;
  deco->floorWallpaperCommandView(1);
  EXPECT_EQ(deco->currentFloorPosNum, 1);
  EXPECT_EQ(deco->decoModeNum, 1);
}

TEST_F(DecoCommandTest, TheWallpaperClipFacesThePanelsWallAndTheSceneMovesBySize) {
  struct Case {
    int size, firstPlain;
    double sceneY, scaleX;
  } cases[] = {{1, 1, 80, 1}, {2, 2, 70, -1}, {3, 5, 80, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    storeSize(c.size);
    std::vector<int> panels(static_cast<std::size_t>(g().currentStoreWallpaperMaxNum), 1);
    // Fills the panels before firstPlain with design 4, the one being placed. In the largest store
    // panels 1 to 4 show it, so the clip must stand on panel 5.
    for (int p = 1; p < c.firstPlain; ++p) panels[static_cast<std::size_t>(p - 1)] = 4;
    layout(2, panels);
    show(2, 4, 0, 1, 1, 2);
    deco->floorWallpaperCommandView(4);
    EXPECT_EQ(deco->currentWallpaperPosNum, c.firstPlain);
    EXPECT_EQ(deco->viewclip1().y(), c.sceneY);
    EXPECT_EQ(command(2).child("mc_wallpaper").scaleX(), c.scaleX);
    EXPECT_EQ(command(2).x(), piece(2, c.firstPlain).x());
    // The wallpaper clip sits exactly on its panel, without the 47 by which the floor clip is
    // raised.
    EXPECT_EQ(command(2).y(), piece(2, c.firstPlain).y());
    deco->commandclipBack(2);
  }
}

TEST_F(DecoCommandTest, AllWithSpareCopiesStagesTheFirstTilesWithoutTheDesignInOrder) {
  std::vector<int> tiles(36, 1);
  for (int t : {1, 5, 9, 20}) tiles[static_cast<std::size_t>(t - 1)] = 7;  // showing 4
  layout(1, tiles);
  // Ten held less the four showing leaves six to lay. They go to the lowest tiles that lack the
  // design: 2, 3 and 4, then 6, 7 and 8, as 1 and 5 show it already.
  show(1, 7, 10, 2);  // 6 spare
  deco->floorWallpaperCommandView(7);
  deco->mcCommandclipProc(1, 1);
  std::vector<int> staged;
  for (const auto& [t, design] : deco->decoFloorInstallArray) {
    staged.push_back(t);
    EXPECT_EQ(design, 7);
  }
  EXPECT_EQ(staged, (std::vector<int>{2, 3, 4, 6, 7, 8}));
  EXPECT_EQ(button(1, "btn_all").currentFrame(), 2);
  EXPECT_EQ(g().storeFloorApplyArray, tiles);  // staging lays nothing
}

TEST_F(DecoCommandTest, AllWithoutASpareCopyPricesTheMissingOnes) {
  struct Case {
    int held, showing, missing;
    // With 10 held and 10 showing none is spare, so 36 - 10 = 26 are missing, and at 100 each the
    // total is 2600.
    std::int64_t total;
  } cases[] = {{10, 10, 26, 2600}, {0, 0, 36, 3600}, {36, 36, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    std::vector<int> tiles(36, 1);
    for (int t = 0; t < c.showing; ++t) tiles[static_cast<std::size_t>(t)] = 9;
    layout(1, tiles);
    show(1, 9, c.held, 1, 2, 100);
    deco->floorWallpaperCommandView(9);
    if (deco->decoModeNum == 0) continue;  // every tile held and shown: there is no command
    deco->mcCommandclipProc(1, 1);
    EXPECT_EQ(g().decoItemFloorWallpaperAllBuyNo, c.missing);
    EXPECT_EQ(g().decoItemFloorWallpaperAllPrice, c.total);
    // Frame 3 is the state of the all button that shows a total, while frame 2 is the one it takes
    // when tiles were staged. Pricing must leave the staging buffer empty.
    EXPECT_EQ(button(1, "btn_all").currentFrame(), 3);
    EXPECT_EQ(button(1, "btn_all").child("txt_price").text(), std::to_string(c.total));
    EXPECT_TRUE(deco->decoFloorInstallArray.empty());
    deco->commandclipBack(1);
  }
}

TEST_F(DecoCommandTest, OneAndOnePlusNeedThePriceInTheDesignsCurrencyOnlyWhenBuying) {
  struct Case {
    int mode, priceTyp;
    std::int64_t brooch, gold;
    std::string frame;  // where the one button goes
  } cases[] = {
      {1, 2, 0, 100, "pressed"},        // an equal balance buys
      {1, 2, 500, 99, "shortagegold"},  // one gold short
      {1, 1, 99, 9999, "shortagebrooch"},
      {1, 1, 100, 0, "pressed"},
      {2, 2, 0, 0, "pressed"},  // laying an owned copy is free
      {1, 0, 0, 0, "rest"},     // a buy without a currency does nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.priceTyp << " " << c.brooch << " " << c.gold);
    show(1, 2, c.mode == 2 ? 5 : 0, c.mode, c.priceTyp, 100);
    g().qmBroochNum = c.brooch;
    g().qmGoldNum = c.gold;
    deco->floorWallpaperCommandView(2);
    deco->mcCommandclipProc(1, 3);
    stage::Clip& one = button(1, "btn_one");
    // Turns the button's frame into a word: frame 1 is at rest, a later frame without a label is
    // pressed, and a labelled frame names the currency that is short.
    const std::string frame = one.currentFrame() == 1      ? "rest"
                              : one.currentLabel().empty() ? "pressed"
                                                           : one.currentLabel();
    EXPECT_EQ(frame, c.frame);
    // A save may be pending only if the command went through; a shortage or a missing currency
    // must leave it at 0, or the next command would be held back.
    EXPECT_EQ(deco->commandSaveKind != 0, c.frame == "pressed");
    deco->commandclipBack(1);
  }
}

TEST_F(DecoCommandTest, CommandsWaitForAnUnansweredSaveAndAnyReplyFreesThem) {
  show(1, 2, 5, 2);
  deco->floorWallpaperCommandView(2);
  deco->mcCommandclipProc(1, 2);  // one-plus, an owned copy: no press shows
  EXPECT_EQ(deco->commandSaveKind, 1);
  // Read after the one-plus has already moved the clip, so the later comparison shows that the
  // three blocked commands moved it no further.
  const int pos = deco->currentFloorPosNum;
  deco->mcCommandclipProc(1, 2);
  deco->mcCommandclipProc(1, 3);
  deco->mcCommandclipProc(1, 1);
  EXPECT_EQ(button(1, "btn_one").currentFrame(), 1);  // none of them acted
  EXPECT_EQ(button(1, "btn_all").currentFrame(), 1);
  EXPECT_EQ(deco->currentFloorPosNum, pos);
  // The save goes out and is answered "error": the command is usable again and stays up.
  g().decoBuyTypNum = 3;
  g().decoInstallTypNum = 1;
  // The test sends this save itself, with the buy and install types set by hand just above. The
  // step after it lets the request go out before error() answers it.
  server::zgQuillaModeDecoInfoSave(g(), {{"storeFloorApplyArray", "1"}});
  steps(1);
  error();
  steps(1);
  EXPECT_EQ(deco->commandSaveKind, 0);
  EXPECT_EQ(deco->decoModeNum, 1);
  deco->mcCommandclipProc(1, 3);
  // The same command that was ignored above now presses its button, which shows that the error
  // lifted the block.
  EXPECT_EQ(button(1, "btn_one").currentFrame(), 2);
}

TEST_F(DecoCommandTest, AReplyAfterCancelPlacesNoClip) {
  show(1, 2, 0, 1, 2, 100);
  g().qmGoldNum = 1000;
  deco->floorWallpaperCommandView(2);
  deco->mcCommandclipProc(1, 2);  // buys a copy: the spend and the decoration save go out
  deco->mcCommandclipProc(1, 5);  // X before the answers
  // A frame has to pass before there are requests to answer. The loop then runs until none is
  // open, so one sent in response to a reply is answered too.
  steps(1);
  while (!scripted.open.empty()) ok();
  steps(1);
  EXPECT_EQ(deco->decoModeNum, 0);
  EXPECT_EQ(command(1).x(), -460);
  EXPECT_EQ(button(1, "btn_oneplus").currentFrame(), 1);
  EXPECT_EQ(g().decoBuyTypNum, 0);
}

// The clip moves on (one-plus) or is dragged away (one) before the server answers the copy it bought: a
// refusal takes back the tile that copy was laid on, not the tile the clip stands on by then.
TEST_F(DecoCommandTest, ARefusedCopyIsTakenOffTheTileItWasLaidOn) {
  // Matches the slot in which SetUp registered the screen, so the game takes the decoration screen
  // as the one showing.
  g().gameMenuNum = 3;
  for (const int command : {2, 3}) {
    SCOPED_TRACE(command == 2 ? "one-plus" : "one, then a drag");
    storeSize(1);
    show(1, 2, 0, 1, 2, 100);
    g().qmGoldNum = 1000;
    deco->floorWallpaperCommandView(2);
    ASSERT_EQ(deco->currentFloorPosNum, 1);
    deco->mcCommandclipProc(1, command);
    // Moves the clip to tile 5 as a finished drag would, while the copy bought for tile 1 is still
    // unanswered.
    if (command == 3) deco->commandclipStand(1, 5);
    // Makes sure the case is a real one: the game's position has left tile 1, so taking the copy
    // back by the current position would hit the wrong tile.
    ASSERT_NE(g().decoItemFloorPosNum, 1);
    steps(1);
    while (!scripted.open.empty()) {
      // Only func_No5 is refused and every other request is accepted. Even so the gold must end at
      // the 1000 it started with and the copy must be gone from the holdings.
      if (endpoint(scripted.open.front()) == "func_No5")
        error();
      else
        ok();
    }
    steps(1);
    EXPECT_EQ(g().storeFloorApplyArray, std::vector<int>(36, 1)) << "every tile shows what it showed";
    EXPECT_EQ(g().storeDecoHoldArray1[1], 0);
    EXPECT_EQ(deco->currentDecoNum1_1, std::vector<int>(36, 1));
    EXPECT_EQ(g().qmGoldNum, 1000);
    if (command == 2) {
      // The clip still stands on tile 2; tile 1 shows its own design again meanwhile.
      ASSERT_EQ(deco->decoModeNum, 1);
      const auto& laid = piece(1, 1).child("mc_load").children();
      // Exactly one piece may lie in the tile: the refused design has to be removed, not just
      // covered by the old one.
      ASSERT_EQ(laid.size(), 1u);
      EXPECT_EQ(laid[0]->symbol()->name, "floor1");
    }
    game::messageMCClose(g());
    deco->commandclipBack(1);
  }
}

TEST_F(DecoCommandTest, ADropGoesToTheFirstTileHitThatDoesNotShowTheDesign) {
  std::vector<int> tiles(36, 1);
  tiles[9] = 4;  // tile 10 shows design 4
  layout(1, tiles);
  show(1, 4, 0, 1);
  deco->floorWallpaperCommandView(4);
  ASSERT_EQ(deco->currentFloorPosNum, 1);
  auto dropOver = [&](double x, double y) {
    // Takes the 47 off again, so the x and y passed in are the point on the floor the clip is
    // dropped over.
    command(1).setPos(x, y - 47);
    deco->mcCommandclipDrop(1);
  };
  dropOver(piece(1, 8).x() + 3, piece(1, 8).y() + 2);  // near tile 8's centre
  EXPECT_EQ(deco->currentFloorPosNum, 8);
  EXPECT_EQ(g().decoItemFloorPosNum, 8);
  EXPECT_EQ(command(1).x(), piece(1, 8).x());
  // The drop hits tile 10, but laying design 4 there would change nothing, so the clip goes back
  // to its last good place, tile 8.
  dropOver(piece(1, 10).x(), piece(1, 10).y());  // tile 10 shows the design: back to 8
  EXPECT_EQ(deco->currentFloorPosNum, 8);
  EXPECT_EQ(command(1).y(), piece(1, 8).y() - 47);
  audio->calls.clear();
  // An offset of 25 and 12 from the centre hits no tile, whereas 3 and 2 was still within tile 8.
  dropOver(piece(1, 8).x() + 25, piece(1, 8).y() + 12);  // between tiles: back, silently
  EXPECT_EQ(deco->currentFloorPosNum, 8);
  EXPECT_EQ(command(1).x(), piece(1, 8).x());
  EXPECT_TRUE(effects().empty());
}

TEST_F(DecoCommandTest, NoPutsTheStagedTilesBackAndEmptiesTheBuffers) {
  // Bare tiles make all 36 held copies spare, so the all command stages every tile and there is
  // something to put back.
  layout(1, std::vector<int>(36, 0));
  show(1, 1, 36, 2);
  deco->floorWallpaperCommandView(1);
  deco->mcCommandclipProc(1, 1);
  ASSERT_EQ(deco->decoFloorInstallArray.size(), 36u);
  // Put in by hand, as a floor command doesn't fill the wallpaper buffer. It shows that No empties
  // both buffers and not only the one of the current kind.
  deco->decoWallpaperInstallArray[3] = 5;
  audio->calls.clear();
  deco->mcNo();
  EXPECT_TRUE(deco->decoFloorInstallArray.empty());
  EXPECT_TRUE(deco->decoWallpaperInstallArray.empty());
  EXPECT_EQ(deco->floorInstallMode, 0);
  EXPECT_EQ(deco->decoModeNum, 0);
  EXPECT_EQ(command(1).x(), -460);
  EXPECT_EQ(command(1).child("mc_floor").currentLabel(), "fl0");
  EXPECT_EQ(button(1, "btn_all").currentFrame(), 2);  // until the next placement
  EXPECT_TRUE(deco->uimenu().visible());
  EXPECT_EQ(deco->viewclip1().y(), 0);
  EXPECT_EQ(effects(), std::vector<std::string>{"efs_36"});
  deco->floorWallpaperCommandView(1);
  EXPECT_EQ(button(1, "btn_all").currentFrame(), 1);
}

TEST_F(DecoCommandTest, PlacingTheClipPutsTilesStagedByAllBack) {
  // With design 1 already on the tiles no copy would be spare and all would stage nothing, so the
  // floor starts bare.
  layout(1, std::vector<int>(36, 0));
  show(1, 1, 36, 2);
  deco->floorWallpaperCommandView(1);
  deco->mcCommandclipProc(1, 1);
  ASSERT_FALSE(deco->decoFloorInstallArray.empty());
  deco->floorWallpaperCommandView(1);  // as the reply to a one-plus does
  EXPECT_TRUE(deco->decoFloorInstallArray.empty());
  EXPECT_EQ(button(1, "btn_all").currentFrame(), 1);
}

TEST_F(DecoCommandTest, EveryOpeningStartsBrowsing) {
  show(2, 3, 0, 1);
  deco->floorWallpaperCommandView(3);
  // No copy of design 3 is held, so this moves the all button off its first frame and gives the
  // reset something to undo.
  deco->mcCommandclipProc(2, 1);
  deco->decoFloorInstallArray[1] = 3;
  // Stands for a save left unanswered; if it outlived the reset, commands in the newly opened
  // screen would keep waiting.
  deco->commandSaveKind = 2;
  audio->calls.clear();
  // Does more than No does: it also returns the all button to frame 1 at once, where No leaves it
  // until the next placement, and it plays no sound.
  deco->commandModeReset();
  EXPECT_EQ(deco->decoModeNum, 0);
  EXPECT_EQ(deco->wallpaperInstallMode, 0);
  EXPECT_EQ(deco->commandSaveKind, 0);
  EXPECT_TRUE(deco->decoFloorInstallArray.empty());
  EXPECT_EQ(command(2).x(), -460);
  EXPECT_EQ(button(2, "btn_all").currentFrame(), 1);
  EXPECT_TRUE(deco->viewclip1().child("mc_clothrack1").visible());
  EXPECT_TRUE(deco->uimenu().visible());
  EXPECT_TRUE(effects().empty());
}

}  // namespace
