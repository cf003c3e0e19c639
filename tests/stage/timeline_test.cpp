// The stage's rules, on a small library of its own.
#include <gtest/gtest.h>

#include "stage/library.h"
#include "stage/stage.h"
#include "stage/symbol.h"

namespace {

const char* kArt = R"(<art>
  <template name="box" params="name x=0 w=10">
    <clip name="${name}" x="${x}" length="1"><shape box="0 0 ${w} 10"><rect width="${w}" height="10"/></shape></clip>
  </template>
  <symbol name="loop" length="24"/>
  <symbol name="stopper" length="3"><stop frame="1"/></symbol>
  <symbol name="host" length="5">
    <stop frame="1"/>
    <label frame="3" name="three"/>
    <clip name="kid" symbol="stopper" frames="2-3"/>
    <use template="box" name="b" frames="1-5"/>
    <clip name="mover" frames="1-5" length="1">
      <key frame="1" x="0"/><key frame="5" x="40"/>
    </clip>
  </symbol>
  <symbol name="row" length="1">
    <repeat var="k" from="1" to="3"><use template="box" name="btn_${k}" x="${(k-1)*20}"/></repeat>
  </symbol>
</art>)";

struct StageTest : ::testing::Test {
  stage::Stage st;
  stage::Library lib{st};
  std::vector<std::string> errors;
  void SetUp() override {
    st.setErrorSink([this](const std::string& m) { errors.push_back(m); });
    lib.addFile("test.xml", kArt);
    lib.build();
  }
};

TEST_F(StageTest, AJumpTakesEffectAtOnceAndAJumpToTheSameFrameRunsNothing) {
  auto h = lib.create("host", "h");
  int runs = 0;
  h->setFrameScript(3, [&] {
    ++runs;
    EXPECT_NE(h->find("kid"), nullptr);  // that frame's children exist before its code runs
  });
  h->gotoAndStop("three");
  EXPECT_EQ(h->currentFrame(), 3);
  EXPECT_EQ(runs, 1);
  h->gotoAndStop(3);
  EXPECT_EQ(runs, 1);
}

TEST_F(StageTest, AChildKeepsItsStateOnItsRangeAndComesBackFresh) {
  auto h = lib.create("host", "h");
  EXPECT_EQ(h->find("kid"), nullptr);
  h->gotoAndStop(2);
  stage::Clip& kid = h->child("kid");
  kid.gotoAndStop(3);
  h->gotoAndStop(3);
  EXPECT_EQ(&h->child("kid"), &kid);
  EXPECT_EQ(kid.currentFrame(), 3);
  h->gotoAndStop(4);
  EXPECT_TRUE(kid.dropped());
  h->gotoAndStop(2);
  EXPECT_EQ(h->child("kid").currentFrame(), 1);
}

TEST_F(StageTest, AFreshChildsOwnStopDoesNotUndoAPlayGivenInTheSameCall) {
  auto h = lib.create("host", "h");
  h->setFrameScript(2, [&] { h->child("kid").gotoAndPlay(2); });
  h->gotoAndStop(2);
  EXPECT_TRUE(h->child("kid").isPlaying());
}

TEST_F(StageTest, ALoopWhoseLastFrameJumpsToTwoHasAPeriodOf22) {
  auto c = lib.create("loop", "c");
  std::vector<std::uint64_t> at24;
  c->setFrameScript(24, [&] {
    at24.push_back(st.stepCount());
    c->gotoAndPlay(2);
  });
  for (int i = 0; i < 100; ++i) st.step();
  ASSERT_GE(at24.size(), 3u);
  EXPECT_EQ(at24[1] - at24[0], 22u);
  EXPECT_EQ(at24[2] - at24[1], 22u);
}

TEST_F(StageTest, ClipsPlayWhileDetachedButADroppedOneNeverFiresAgain) {
  auto c = lib.create("loop", "c");  // never attached
  st.step();
  EXPECT_EQ(c->currentFrame(), 2);
  auto h = lib.create("host", "h");
  h->gotoAndStop(2);
  stage::Clip& kid = h->child("kid");
  auto keep = kid.ptr();
  kid.play();
  h->gotoAndStop(5);
  const int frame = keep->currentFrame();
  st.step();
  EXPECT_EQ(keep->currentFrame(), frame);
}

TEST_F(StageTest, TweensFollowTheirKeysUntilCodeTakesThePropertyOver) {
  auto h = lib.create("host", "h");
  h->gotoAndStop(3);
  EXPECT_DOUBLE_EQ(h->child("mover").x(), 20);
  h->child("mover").setX(7);
  h->gotoAndStop(5);
  EXPECT_DOUBLE_EQ(h->child("mover").x(), 7);
}

TEST_F(StageTest, TapsGoToTheTopmostControlAndBubbleUpChildFirst) {
  auto root = st.rootPtr();
  auto row = lib.create("row", "row");
  root->addChild(row);
  std::vector<std::string> order;
  row->child("btn_2").onPress([&](stage::PointerEvent&) { order.push_back("btn_2"); });
  row->onPress([&](stage::PointerEvent&) { order.push_back("row"); });
  st.pointerDown({25, 5});
  EXPECT_EQ(order, (std::vector<std::string>{"btn_2", "row"}));
  // A picture above the button does not steal the tap; a swallowing panel does.
  auto pic = lib.create("row", "pic");
  root->addChild(pic);
  order.clear();
  st.pointerDown({25, 5});
  EXPECT_EQ(order.front(), "btn_2");
  pic->setSwallow(true);
  order.clear();
  st.pointerDown({25, 5});
  EXPECT_TRUE(order.empty());
}

TEST_F(StageTest, AMissingChildOrLabelIsAnErrorThatNamesThePath) {
  auto h = lib.create("host", "h");
  try {
    h->child("nothing");
    FAIL();
  } catch (const stage::StageError& e) {
    EXPECT_NE(std::string(e.what()).find("h.nothing"), std::string::npos);
  }
  EXPECT_THROW(h->gotoAndStop("nolabel"), stage::StageError);
  h->clearChildren();  // fine on a holder with nothing added
}

TEST_F(StageTest, ATimerFiresEveryPeriodOnTheFrameClock) {
  stage::Timer t(st, 1000, 3);
  int ticks = 0;
  t.onTick([&] { ++ticks; });
  t.start();
  for (int i = 0; i < 23; ++i) st.step();
  EXPECT_EQ(ticks, 0);
  st.step();
  EXPECT_EQ(ticks, 1);
  for (int i = 0; i < 200; ++i) st.step();
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(t.running());
}

TEST_F(StageTest, ADragFollowsThePointerWithItsGrabOffsetInsideItsBounds) {
  auto row = lib.create("row", "row");
  st.rootPtr()->addChild(row);
  stage::Clip& b = row->child("btn_1");
  b.onPress([&](stage::PointerEvent& e) {
    const stage::Rect bounds{0, 0, 100, 0};
    b.startDrag(e.stagePos, &bounds);
  });
  st.pointerDown({5, 5});
  st.pointerMove({55, 50});
  EXPECT_DOUBLE_EQ(b.x(), 50);
  EXPECT_DOUBLE_EQ(b.y(), 0);
  st.pointerMove({500, 5});
  EXPECT_DOUBLE_EQ(b.x(), 100);
}

TEST(ArtFile, ABrokenFileNamesItsLine) {
  stage::Stage st;
  stage::Library lib(st);
  lib.addFile("bad.xml", "<art>\n<symbol name=\"x\" length=\"2\">\n<stop frame=\"9\"/>\n</symbol></art>");
  try {
    lib.build();
    lib.readAll();
    FAIL();
  } catch (const stage::ArtError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("bad.xml:3:", 0), 0u) << e.what();
  }
}

}  // namespace

namespace {

TEST(WordsFile, ReadsBothLanguagesAndNamesABrokenLine) {
  stage::Words w;
  w.load("a.tsv", "# comment\nkit.ok\t확인\tOK\nkit.two\t한 줄\\n두 줄\tOne\\nTwo\n");
  EXPECT_EQ(w.get("kit.ok", "ko"), "확인");
  EXPECT_EQ(w.get("kit.ok", "ja"), "OK");  // any other language shows English
  EXPECT_EQ(w.get("kit.two", "en"), "One\nTwo");
  try {
    w.load("b.tsv", "\nkit.only\tKorean only\n");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()).rfind("b.tsv:2:", 0), 0u) << e.what();
  }
  EXPECT_THROW(w.load("c.tsv", "kit.ok\t또\tAgain\n"), std::runtime_error);  // a key given twice
}

}  // namespace

namespace {

TEST(ArtFile, PicturesAreComposedFromTemplatesWithTheirOwnValues) {
  stage::Stage st;
  stage::Library lib(st);
  lib.addFile("items.xml", R"(<art>
    <var name="rose" value="#ee7f9f"/>
    <template name="dots" params="fill n=2"><repeat var="k" from="1" to="${n}"><circle cx="${k*10}" r="2" fill="${fill}"/></repeat></template>
    <template name="dress" params="fill"><g><path d="M0,0"/><use template="dots" fill="${fill}" n="3"/></g></template>
    <template name="item" params="code fill"><picture name="c${code}" box="0 0 40 40"><use template="dress" fill="${fill}"/></picture></template>
    <use template="item" code="412" fill="${rose}"/>
    <repeat var="n" from="1" to="2"><use template="item" code="1${n}" fill="#000000"/></repeat>
  </art>)");
  lib.build();
  const std::string svg = lib.picture("c412")->svg();
  EXPECT_NE(svg.find(R"(<circle cx="30" r="2" fill="#ee7f9f"/>)"), std::string::npos) << svg;
  EXPECT_TRUE(lib.hasPicture("c11") && lib.hasPicture("c12"));
}

TEST(ArtFile, ATemplateNamedByAValueSeesWhatItsUseSays) {
  stage::Stage st;
  stage::Library lib(st);
  lib.addFile("rows.xml", R"(<art>
    <template name="dot"><circle r="1" fill="${fill}"/></template>
    <template name="piece"><shape box="0 0 4 4"><use template="dot"/><use template="dot" fill="#0000ff"/></shape></template>
    <template name="row1" params="kind"><use template="${kind}" fill="#ff0000"/></template>
    <symbol name="piece1"><use template="row1" kind="piece"/></symbol>
  </art>)");
  lib.build();
  const std::string svg = lib.create("piece1")->children().at(0)->picture()->svg();
  EXPECT_NE(svg.find(R"(<circle r="1" fill="#ff0000"/><circle r="1" fill="#0000ff"/>)"), std::string::npos)
      << svg;
}

}  // namespace

namespace {

const char* kPanelArt = R"(<art>
  <symbol name="panel" length="1" swallowall="1">
    <shape box="0 0 200 100"><rect width="200" height="100"/></shape>
    <clip name="btn" x="10" y="10" length="1"><shape box="0 0 50 30"><rect width="50" height="30"/></shape></clip>
    <text name="caption" box="0 0 100 40">words</text>
  </symbol>
  <symbol name="two" length="3">
    <clip name="kid" frames="1-3" length="2"/>
    <clip name="other" frames="1-3" length="1"/>
    <clip name="brief" frames="1" length="2"/>
  </symbol>
</art>)";

TEST(HitRule, ACaptionNeverTakesATapFromTheControlBeneathButThePanelSwallowsTheRest) {
  stage::Stage st;
  stage::Library lib(st);
  lib.addFile("p.xml", kPanelArt);
  lib.build();
  auto outside = stage::Clip::make(st, "outside");
  outside->setHitArea({0, 0, 800, 480});
  outside->onPress([](stage::PointerEvent&) {});
  st.rootPtr()->addChild(outside);
  auto panel = lib.create("panel", "panel");
  st.rootPtr()->addChild(panel);
  stage::Clip& btn = panel->child("btn");
  btn.onPress([](stage::PointerEvent&) {});
  EXPECT_EQ(st.hitTop({20, 20}), &btn);             // under the caption
  EXPECT_EQ(st.hitTop({150, 80}), panel.get());     // the panel's own ground
  EXPECT_EQ(st.hitTop({300, 300}), outside.get());  // beside the panel
}

// A window of another shape than the stage's has bars beside it, and a click there arrives beyond the
// stage's edge: it reaches nothing that lies out there, nor presses or releases anything.
TEST(HitRule, NothingBeyondTheStagesEdgeIsInReach) {
  stage::Stage st;
  auto wide = stage::Clip::make(st, "wide");
  wide->setPos(-1000, -1000);
  wide->setHitArea({0, 0, 3000, 3000});
  int presses = 0, releases = 0;
  wide->onPress([&](stage::PointerEvent&) { ++presses; });
  wide->onRelease([&](stage::PointerEvent&) { ++releases; });
  st.rootPtr()->addChild(wide);
  const struct {
    stage::Point p;
    bool reached;
  } cases[] = {{{0, 0}, true},       {{799.5, 479.5}, true}, {{-0.5, 240}, false}, {{800, 240}, false},
               {{1018, 240}, false}, {{400, -1}, false},     {{400, 480}, false},  {{-2000, 0}, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(st.hitTop(c.p) == wide.get(), c.reached) << c.p.x << "," << c.p.y;
    const int before = presses;
    st.pointerDown(c.p);
    st.pointerUp(c.p);
    EXPECT_EQ(presses - before, c.reached ? 1 : 0) << c.p.x << "," << c.p.y;
  }
  EXPECT_EQ(releases, presses);
  // A press on the stage let go beyond its edge still ends, as a release outside.
  int outside = 0;
  wide->onReleaseOutside([&](stage::PointerEvent&) { ++outside; });
  st.pointerDown({790, 240});
  st.pointerUp({900, 240});
  EXPECT_EQ(outside, 1);
}

TEST(Tree, APlacedChildKeepsItsIdentityWhenRaisedAndIsTheTimelinesNoMoreWhenTakenAway) {
  stage::Stage st;
  stage::Library lib(st);
  lib.addFile("p.xml", kPanelArt);
  lib.build();
  auto two = lib.create("two", "two");
  stage::Clip* kid = &two->child("kid");
  two->addChild(kid->ptr());  // to the top of its own parent
  EXPECT_EQ(two->childIndex(*kid), 2);
  two->gotoAndStop(2);
  EXPECT_EQ(&two->child("kid"), kid);
  EXPECT_EQ(two->children().size(), 2u);  // kid and other; brief lives on frame 1 only
  // A handler may take its own clip away; the timeline then places a fresh one, and nothing
  // touches the old.
  kid->gotoAndStop(2);
  auto gone = kid->ptr();
  kid->removeFromParent();
  gone.reset();
  two->gotoAndStop(3);
  ASSERT_NE(two->find("kid"), nullptr);
  EXPECT_EQ(two->child("kid").currentFrame(), 1);  // fresh
  EXPECT_EQ(two->children().size(), 2u);
}

TEST(Tree, ADroppedClipRunsNoFrameCodeAndAFieldTakenAwayLosesTheFocus) {
  stage::Stage st;
  stage::Library lib(st);
  lib.addFile("p.xml", kPanelArt);
  lib.build();
  auto two = lib.create("two", "two");
  auto brief = two->child("brief").ptr();  // held by code after its parent drops it
  int runs = 0;
  brief->setFrameScript(2, [&] { ++runs; });
  two->gotoAndStop(2);
  EXPECT_TRUE(brief->dropped());
  brief->gotoAndStop(2);
  EXPECT_EQ(runs, 0);

  auto field = stage::Clip::make(st, "field");
  stage::TextBox tb;
  tb.box = {0, 0, 100, 20};
  tb.input = true;
  field->setTextBox(tb);
  st.rootPtr()->addChild(field);
  st.focus(field.get());
  EXPECT_TRUE(st.wantsText());
  field->removeFromParent();
  EXPECT_FALSE(st.wantsText());
  st.textInput("x");
  EXPECT_EQ(field->text(), "");
}

TEST(ArtFile, MistakesThatWouldOnlyShowInPlayFailTheBuild) {
  struct Case {
    const char* art;
    const char* says;
  } cases[] = {
      {R"(<art><symbol name="a" length="2"><goto frame="2" to="nowhere"/></symbol></art>)", "nowhere"},
      {R"(<art><symbol name="a"><clip name="x" visble="0"/></symbol></art>)", "visble"},
      {R"(<art><symbol name="a"><clip name="x"/><clip name="x"/></symbol></art>)", "two children named x"},
  };
  for (const auto& c : cases) {
    stage::Stage st;
    stage::Library lib(st);
    lib.addFile("m.xml", c.art);
    try {
      lib.build();
      lib.readAll();
      ADD_FAILURE() << c.says;
    } catch (const stage::ArtError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
      EXPECT_EQ(std::string(e.what()).rfind("m.xml:", 0), 0u);
    }
  }
}

}  // namespace

namespace {

TEST(ArtFile, ARowMakesItsSymbolAndTheUseWinsOverOuterValues) {
  stage::Stage st;
  stage::Library lib(st);
  lib.addFile("kinds.xml", R"(<art>
    <var name="hue.rose" value="#ee7f9f"/>
    <template name="kind" params="k c1">
      <symbol name="customer${k}" length="2"><label frame="2" name="buy"/>
        <shape box="0 0 10 10"><rect fill="${hue.${c1}}" width="10" height="10"/></shape></symbol>
    </template>
    <repeat var="k" from="101" to="102"><use template="kind" k="${k}" c1="rose"/></repeat>
  </art>)");
  lib.build();
  auto c = lib.create("customer102");
  c->gotoAndStop("buy");
  EXPECT_NE(c->children().front()->picture()->svg().find("#ee7f9f"), std::string::npos);
  EXPECT_TRUE(lib.has("customer101"));
}

}  // namespace

namespace {

// A fresh library of the same art, read whole at once, finds the mistake as the build of the art would.
void expectReadAllFinds(stage::Stage& st, const char* file, const char* art) {
  stage::Library whole(st);
  whole.addFile(file, art);
  whole.build();
  EXPECT_THROW(whole.readAll(), stage::ArtError);
}

// Symbols and pictures are read when first needed: a broken one that nothing makes costs nothing, making
// it is a stage error naming its line, and readAll() finds it as the build of the art would.
TEST(ArtFile, ASymbolIsReadWhenItsFirstClipIsMadeAndReadAllChecksTheRest) {
  const char* art = R"(<art>
    <repeat var="k" from="1" to="2"><picture name="dot${k}" box="0 0 4 4"><circle r="${k}"/></picture></repeat>
    <symbol name="a"><pic name="p" of="dot2"/><clip name="b" symbol="b"/></symbol>
    <symbol name="b" length="2"><goto frame="2" to="nowhere"/></symbol>
  </art>)";
  stage::Stage st;
  stage::Library lib(st);
  lib.addFile("m.xml", art);
  lib.build();
  EXPECT_TRUE(lib.has("b"));
  EXPECT_TRUE(lib.hasPicture("dot1"));
  EXPECT_NE(lib.picture("dot1")->svg().find("r=\"1\""), std::string::npos);
  try {
    lib.create("a");
    ADD_FAILURE() << "a broken child symbol was made";
  } catch (const stage::StageError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("m.xml:4:", 0), 0u) << e.what();
  }
  expectReadAllFinds(st, "m.xml", art);
}

}  // namespace

namespace {

// A shape's document is written when it is first drawn: a mistake in it is then reported, and found by
// readAll() before that.
TEST(ArtFile, AShapesMistakeIsReportedWhenItIsDrawnAndFoundByReadAll) {
  const char* art =
      R"(<art><symbol name="a"><shape box="0 0 4 4"><rect fill="${nope}"/></shape></symbol></art>)";
  stage::Stage st;
  std::vector<std::string> errors;
  st.setErrorSink([&](const std::string& m) { errors.push_back(m); });
  stage::Library lib(st);
  lib.addFile("s.xml", art);
  lib.build();
  auto a = lib.create("a");
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(a->children().at(0)->picture()->svg(), "");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("s.xml:1: cannot work out ${nope}"), std::string::npos) << errors[0];
  expectReadAllFinds(st, "s.xml", art);
}

}  // namespace

namespace {

// One renderer draws the pictures of several stages in turn (a game and the next one): a picture's id, its
// key there, is never another's, whichever order each stage's art is read in.
TEST(ArtFile, PicturesOfTwoStagesNeverShareAnId) {
  const char* art =
      R"(<art><picture name="a" box="0 0 2 2"><rect width="2" height="2" fill="#ff0000"/></picture>
    <picture name="b" box="0 0 2 2"><rect width="2" height="2" fill="#0000ff"/></picture></art>)";
  stage::Stage one, two;
  stage::Library first(one), second(two);
  first.addFile("p.xml", art);
  second.addFile("p.xml", art);
  first.build();
  second.build();
  const auto a1 = first.picture("a")->id;
  const auto b2 = second.picture("b")->id;
  const auto a2 = second.picture("a")->id;
  EXPECT_NE(a1, b2);
  EXPECT_NE(a1, a2);
}

}  // namespace

namespace {

const char* kKitArt = R"(<art>
  <template name="button" params="name x=0 fill=#ee7f9f">
    <clip name="${name}" x="${x}" length="2"><label frame="2" name="down"/>
      <shape box="0 0 40 20"><rect width="40" height="20" fill="${fill}"/></shape></clip>
  </template>
</art>)";
const char* kRoomArt = R"(<art>
  <repeat var="k" from="1" to="2"><picture name="chair${k}" box="0 0 10 10"><circle r="${k}"/></picture></repeat>
  <symbol name="room" length="3">
    <repeat var="k" from="1" to="2"><use template="button" name="btn_${k}" x="${k*50}"/></repeat>
    <pic name="seat" of="chair2" frames="2-3"/>
    <clip name="door" length="4"><key frame="1" x="0"/><key frame="3" x="30" ease="in"/>
      <shape box="0 0 5 5"><rect width="5" height="5" fill="#7cc9b2"/></shape></clip>
  </symbol>
  <extend symbol="room"><label frame="3" name="open"/></extend>
</art>)";

// A symbol's timeline and its pictures' documents, child by child, down through its inline clips.
std::string describe(const stage::Symbol& s) {
  if (s.unread) s.unread->read(s);  // as making a clip of it would
  std::string out = s.name + " " + std::to_string(s.frames) + ":";
  for (const auto& [label, frame] : s.labels) out += " " + label + "@" + std::to_string(frame);
  for (const auto& p : s.placements) {
    out += " [" + p.name + " " + std::to_string(p.from) + "-" + std::to_string(p.to) + " " +
           std::to_string(p.x) + " keys " + std::to_string(p.keys.size());
    if (p.picture) out += " " + p.picture->svg();
    if (p.symbol) out += " " + describe(*p.symbol);
    out += "]";
  }
  return out;
}

// The parsed art files go once nothing has read them for a while; a symbol read after that, with a template
// of another file and an addition from an <extend>, and a picture whose document is written again after its
// drawing let go of it, read as they would have while the files were still parsed.
TEST(ArtFile, WhatIsReadAfterTheParsedFilesWentReadsAsItWouldHaveAtOnce) {
  auto load = [](stage::Library& lib) {
    lib.addFile("kit.xml", kKitArt);
    lib.addBuiltInFile("room.xml", kRoomArt);
    lib.build();
  };
  stage::Stage early, late;
  stage::Library now(early), later(late);
  load(now);
  load(later);
  const std::string atOnce = describe(now.symbol("room"));
  for (int i = 0; i < 5 * stage::kFps; ++i) late.step();
  EXPECT_EQ(describe(later.symbol("room")), atOnce);
  EXPECT_NE(atOnce.find("open@3"), std::string::npos) << atOnce;
  EXPECT_NE(atOnce.find("fill=\"#ee7f9f\""), std::string::npos) << atOnce;

  const auto chair = later.picture("chair1");
  const std::string drawn = chair->svg();
  chair->letGoOfSvg();
  for (int i = 0; i < 5 * stage::kFps; ++i) late.step();
  EXPECT_EQ(chair->svg(), drawn);
  EXPECT_NE(drawn.find("r=\"1\""), std::string::npos) << drawn;

  // The game's own picture has no writer: it keeps its document.
  const auto own = later.addPicture("own", "<rect width=\"2\" height=\"2\"/>", {0, 0, 2, 2});
  own->letGoOfSvg();
  EXPECT_NE(own->svg().find("<rect"), std::string::npos);
}

}  // namespace

namespace {

// A clip's labels: the one a frame shows (the last given on it), the latest one up to a frame, and the frame
// of each name, whatever order the art gives them in.
TEST(ArtFile, LabelsAreFoundByFrameAndByName) {
  stage::Stage st;
  stage::Library lib(st);
  lib.addFile("labels.xml", R"(<art><symbol name="s" length="6">
    <label frame="5" name="late"/><label frame="2" name="two"/><label frame="5" name="five"/>
    <stop frame="1"/></symbol></art>)");
  lib.build();
  auto c = lib.create("s");
  const struct {
    int frame;
    const char* shown;    // frameLabel()
    const char* current;  // currentLabel()
  } rows[] = {{1, "", ""}, {2, "two", "two"}, {3, "", "two"}, {5, "five", "five"}, {6, "", "five"}};
  for (const auto& r : rows) {
    c->gotoAndStop(r.frame);
    EXPECT_EQ(c->frameLabel(), r.shown) << r.frame;
    EXPECT_EQ(c->currentLabel(), r.current) << r.frame;
  }
  for (const auto& [name, frame] : {std::pair{"two", 2}, {"late", 5}, {"five", 5}}) {
    EXPECT_TRUE(c->hasLabel(name));
    EXPECT_EQ(c->labelFrame(name), frame) << name;
  }
  EXPECT_FALSE(c->hasLabel("tw"));
  EXPECT_THROW(c->labelFrame("six"), stage::StageError);

  stage::Library twice(st);
  twice.addFile("twice.xml", R"(<art><symbol name="t" length="3">
    <label frame="1" name="a"/><label frame="3" name="a"/></symbol></art>)");
  twice.build();
  EXPECT_THROW(twice.readAll(), stage::ArtError);
}

}  // namespace
