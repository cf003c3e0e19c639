// The story and quest windows' art, as the windows drive it: every frame, label and child the code reaches,
// the fourteen speakers (their faces above the words' box, each breathing and blinking), the longest pages
// of both languages inside the page field, and every frame drawn without a stage error in both languages.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "data/stories.h"
#include "platform/renderer.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"
#include "support/art_fixture.h"

namespace {

// Opens the story and quest windows frame by frame and checks that their code would find every
// child it asks for, that pictures differ where they should, and that text and drawing raise no
// stage error. The fixture supplies the stage, the art library and the error list. expectFrames
// walks the labels of a window, and shown() turns what a clip displays into a string, so that
// tests can compare looks without drawing. Most tests end with expectNoErrors, since a page that
// does not fit shows up only in the error list.
struct StoryArt : testing_support::ArtFixture {
  void expectNoErrors() {
    for (auto& e : errors) ADD_FAILURE() << e;
    // Emptied once reported, so that a second call or a later reader of the list does not report
    // the same error again.
    errors.clear();
  }
};

// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx). A Hangul syllable
// takes three bytes, one lead and two continuations, and so counts once. The text must be valid
// UTF-8.
std::size_t codePoints(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

std::string firstCodePoints(const std::string& s, std::size_t n) {
  std::size_t i = 0;
  // Stops at the lead byte of the character after the nth, so no character is cut in half. For a
  // Hangul syllable followed by "a" and n = 1, the lead byte at 0 raises seen to 1, bytes 1 and 2
  // are skipped, and the "a" at 3 ends the loop: three bytes are kept. A text of n characters or
  // fewer comes back whole.
  for (std::size_t seen = 0; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && seen++ == n) break;
  return s.substr(0, i);
}

void collectPictures(const stage::Clip& c, std::vector<std::string>& out) {
  // A hidden clip hides everything below it, so its children are not visited either.
  if (!c.visible()) return;
  // The length of the SVG stands in for its content, so two pictures of one name still count as
  // different looks when their lengths differ.
  if (c.picture()) out.push_back(c.picture()->name + "#" + std::to_string(c.picture()->svg().size()));
  for (auto& k : c.children()) collectPictures(*k, out);
}
// Joins the visible pictures in depth-first order. Position and scale are left out: a clip that
// merely moves keeps its look, and one that shows nothing gives an empty string.
std::string shown(const stage::Clip& c) {
  std::vector<std::string> pics;
  collectPictures(c, pics);
  std::string all;
  for (auto& p : pics) all += p + ";";
  return all;
}

// What each labelled frame of a window must carry for its code (dotted paths below the window).
struct FrameChildren {
  const char* label;
  std::vector<const char*> paths;
};

void expectFrames(stage::Clip& window, const std::vector<FrameChildren>& frames) {
  // One frame more than the labels, for the closed window on frame 1. The labels must be listed in
  // frame order, since entry i is expected on frame i + 2: storyend, the third entry, on frame 4.
  // A failed ASSERT leaves only this helper, and the calling test goes on.
  ASSERT_EQ(window.totalFrames(), static_cast<int>(frames.size()) + 1);
  window.gotoAndStop(1);
  EXPECT_TRUE(window.findAt("btn_next") == nullptr && window.find("mc_curtain") == nullptr)
      << window.name() << ": the closed frame shows something";
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const auto& f = frames[i];
    ASSERT_TRUE(window.hasLabel(f.label)) << f.label;
    EXPECT_EQ(window.labelFrame(f.label), static_cast<int>(i) + 2) << f.label;
    window.gotoAndStop(f.label);
    EXPECT_EQ(window.currentFrame(), static_cast<int>(i) + 2) << f.label << " does not stop";
    ASSERT_NE(window.find("mc_curtain"), nullptr) << f.label;
    // The curtain has to be on every open frame, or a tap beside the window's buttons would work
    // the screen underneath.
    EXPECT_TRUE(window.child("mc_curtain").swallows()) << f.label << ": taps reach the screen below";
    for (const char* p : f.paths) EXPECT_NE(window.findAt(p), nullptr) << f.label << ": " << p;
  }
}

TEST_F(StoryArt, StoryWindowCarriesEveryChildOnItsFrame) {
  auto w = art.create("storyclip", "storyMC");
  const std::vector<const char*> page = {"btn_next",
                                         "btn_conduct.txt_name",
                                         "btn_noconduct.txt_name",
                                         "mc_char",
                                         "txt_script",
                                         "mc_rewardclip.mc_rewardtyp.mc_icon",
                                         "mc_rewardclip.txt_rewardnum",
                                         "mc_staffdp.txt_name",
                                         "mc_staffdp.mc_staffdp1.mc_staff",
                                         "mc_staffdp.mc_staffdp2.mc_staff",
                                         "mc_staffdp.mc_pricetyp",
                                         "mc_staffdp.txt_price",
                                         "mc_staffdp.txt_exp",
                                         "txt_discount"};
  expectFrames(*w, {{"story", page},
                    {"storysaving", {"mc_char", "txt_script"}},
                    {"storyend", {"mc_char", "btn_yes2", "txt_script2"}},
                    {"storypointshortage", {"mc_char", "btn_yes3", "txt_script3"}}});
  for (const char* field :
       {"txt_script", "btn_conduct.txt_name", "btn_noconduct.txt_name", "txt_discount",
        "mc_rewardclip.txt_rewardnum", "mc_staffdp.txt_name", "mc_staffdp.txt_price", "mc_staffdp.txt_exp"}) {
    w->gotoAndStop("story");
    // Having the child is not enough: the field needs a text box for words to be set in it.
    EXPECT_NE(w->at(field).textBox(), nullptr) << field;
  }
  w->gotoAndStop("storyend");
  EXPECT_NE(w->child("txt_script2").textBox(), nullptr);
  w->gotoAndStop("storypointshortage");
  EXPECT_NE(w->child("txt_script3").textBox(), nullptr);
  expectNoErrors();
}

TEST_F(StoryArt, RewardIconsStaffFiguresAndPriceTypes) {
  auto w = art.create("storyclip", "storyMC");
  w->gotoAndStop("story");
  auto& typ = w->at("mc_rewardclip.mc_rewardtyp");
  // frame 1 a currency 1..5, frame 2 a shop item 1..8, every one its own picture
  for (int f : {1, 2}) {
    typ.gotoAndStop(f);
    // Fetched after the goto, because each reward kind has an mc_icon of its own with its own
    // number of frames.
    auto& icon = typ.child("mc_icon");
    const int count = f == 1 ? 5 : 8;
    EXPECT_EQ(icon.totalFrames(), count) << "reward kind " << f;
    std::set<std::string> looks;
    for (int k = 1; k <= count; ++k) {
      icon.gotoAndStop(k);
      looks.insert(shown(icon));
    }
    // A set drops duplicates, so its size equals the count only when no two icons share a look.
    EXPECT_EQ(looks.size(), static_cast<std::size_t>(count)) << "reward kind " << f;
  }
  // the kinds of each place with their persons, labelled staff1 ..
  struct Place {
    const char* clip;
    std::vector<int> persons;
  };
  for (const Place& p :
       {Place{"mc_staffdp.mc_staffdp1", {1, 1, 5, 4, 2}}, Place{"mc_staffdp.mc_staffdp2", {2, 2, 2, 5, 2}}}) {
    auto& fig = w->at(p.clip);
    ASSERT_EQ(fig.totalFrames(), 5) << p.clip;
    // Kept across all five kinds of a place, so a person must differ from those of the other kinds
    // too, not just from colleagues. Each place adds up to 13 looks.
    std::set<std::string> looks;
    for (int kind = 1; kind <= 5; ++kind) {
      fig.gotoAndStop(kind);
      auto& staff = fig.child("mc_staff");
      for (int m = 1; m <= p.persons[kind - 1]; ++m) {
        const std::string label = "staff" + std::to_string(m);
        ASSERT_TRUE(staff.hasLabel(label)) << p.clip << " kind " << kind << " " << label;
        staff.gotoAndStop(label);
        const std::string look = shown(staff);
        EXPECT_FALSE(look.empty()) << p.clip << " kind " << kind << " " << label;
        looks.insert(look);
      }
    }
    int total = 0;
    for (int n : p.persons) total += n;
    EXPECT_EQ(looks.size(), static_cast<std::size_t>(total)) << p.clip;
  }
  auto& price = w->at("mc_staffdp.mc_pricetyp");
  ASSERT_GE(price.totalFrames(), 2);
  price.gotoAndStop(1);
  // Read before the clip moves on, since shown() sees only the current frame.
  const std::string brooch = shown(price);
  price.gotoAndStop(2);
  EXPECT_NE(shown(price), brooch);
  EXPECT_NE(brooch.find("cur.brooch"), std::string::npos);
  EXPECT_NE(shown(price).find("cur.gold"), std::string::npos);
  expectNoErrors();
}

TEST_F(StoryArt, FourteenSpeakersBreatheBlinkAndKeepTheirFacesAboveTheWords) {
  auto w = art.create("storyclip", "storyMC");
  st.root().addChild(w);
  w->gotoAndStop("story");
  auto& chr = w->child("mc_char");
  // One reading serves all speakers: only mc_char changes frame in the loop, and the window stays
  // on its story page.
  const auto box = w->child("txt_script").stageBounds();
  ASSERT_EQ(chr.totalFrames(), 14);
  std::set<std::string> looks;
  for (std::string_view view : data::storySpeakers) {
    // The label functions and messages below work with a std::string, so the view is copied once
    // here.
    const std::string code(view);
    ASSERT_TRUE(chr.hasLabel(code)) << code;
    chr.gotoAndStop(code);
    for (int n = 0; n < 3; ++n) st.step();
    EXPECT_EQ(chr.frameLabel(), code) << code << " does not stay";
    looks.insert(shown(chr));
    // the head stands clear above the page's words, and clear of its left edge
    stage::Clip* head = nullptr;
    // A std::function, so that the lambda can call itself by name. It searches depth first and
    // keeps the first visible mc_head; the test on head stops later ones from replacing it.
    std::function<void(stage::Clip&)> findHead = [&](stage::Clip& c) {
      if (!head && c.name() == "mc_head" && c.visible()) head = &c;
      for (auto& k : c.children()) findHead(*k);
    };
    findHead(chr);
    ASSERT_NE(head, nullptr) << code;
    stage::Clip* eyes = head->find("mc_face");
    ASSERT_NE(eyes, nullptr) << code;
    const auto face = eyes->stageBounds();
    // Stage y grows downwards, so the face's lower edge must not pass the box's top, nor its right
    // edge the box's left.
    EXPECT_LE(face.y + face.h, box.y) << code << " has the words over the face";
    EXPECT_LE(face.x + face.w, box.x) << code << " stands under the words";
    // breathing: the head moves over a breath; blinking: the eyes close within a few seconds
    const double y0 = head->y();
    bool moved = false, blinked = false;
    stage::Clip* face0 = eyes;
    // The pictures of the face before the watch starts; any other list later counts as a blink.
    const std::string open = shown(*face0);
    for (int n = 0; n < 100; ++n) {
      st.step();
      // The flags only ever turn on, so a single differing step among the hundred is enough,
      // however short the blink or small the movement.
      moved |= head->y() != y0;
      blinked |= shown(*face0) != open;
    }
    EXPECT_TRUE(moved) << code << " does not breathe";
    EXPECT_TRUE(blinked) << code << " does not blink";
  }
  EXPECT_EQ(looks.size(), 14u) << "two speakers look the same";
  expectNoErrors();
}

// Pages of the word files (story.<c>.<id>.<p>, quest.<k>[_<theme>].<p>) and the longest a writer may
// write, all inside their window's page field at 15 px or more.
TEST_F(StoryArt, TheLongestPagesFitThePageFields) {
  const std::string en175 =
      "Marcel says the cargo plane is loaded with fresh fabrics from Lyon, so we can sew twice as many "
      "dresses "
      "this week. Shall we buy Full of Materials while it is half price, dear?";
  const std::string ko63 =
      "사장님, 오늘 손님들이 새로 건 원피스를 정말 좋아했어요! 진열대를 조금 더 채워 보면 어떨까요? 제가 "
      "도울게요.";
  // Guards the samples themselves: an edit that shortened one would quietly make the test easier.
  ASSERT_EQ(codePoints(en175), 175u);
  ASSERT_EQ(codePoints(ko63), 63u);
  // regex_match must cover the whole key: story.2.15.1, quest.7.1 and quest.7_2.1 are taken, while
  // story.5.1.1 is not.
  const std::regex storyPage(R"(story\.[1-4]\.\d+\.\d+)"), questPage(R"(quest\.\d+(_\d+)?\.\d+)");
  std::vector<std::string> story = {en175, ko63},
                           quest = {firstCodePoints(en175, 111), firstCodePoints(ko63, 43)};
  for (const auto& [key, e] : st.words().all()) {
    if (std::regex_match(key, storyPage)) story.insert(story.end(), {e.ko, e.en});
    if (std::regex_match(key, questPage)) quest.insert(quest.end(), {e.ko, e.en});
  }
  auto s = art.create("storyclip", "storyMC");
  s->gotoAndStop("story");
  auto& field = s->child("txt_script");
  ASSERT_GE(field.textBox()->style.minSize, 15);
  // Nothing is checked inside the loop. A page that does not fit has to arrive in the error list,
  // which is read once at the end for both windows.
  for (const auto& page : story) field.setText(page);
  auto q = art.create("questclip", "questMC");
  q->gotoAndStop("quest");
  for (const auto& page : quest) q->child("txt_script").setText(page);
  // the quest window's other lines, at the longest a mission or hint may be
  q->child("txt_name").setText("Put six pieces of the Alsace theme on the floor");
  // The fields ending in 2 belong to this frame, so the window must turn to it before they are
  // filled.
  q->gotoAndStop("questcheck");
  q->child("txt_script2")
      .setText(
          "Open the boutique and put the clothes your customers wish for on the racks: every sale counts.");
  q->child("txt_num2").setText("10000 / 10000");
  expectNoErrors();
}

TEST_F(StoryArt, QuestWindowCarriesEveryChildOnItsFrame) {
  auto w = art.create("questclip", "questMC");
  expectFrames(
      *w, {{"quest",
            {"btn_next", "btn_conduct.txt_name", "btn_noconduct.txt_name", "txt_script", "txt_name",
             "mc_rewardclip.mc_rewardtyp.mc_icon", "mc_rewardclip.txt_rewardnum"}},
           {"questcheck", {"btn_yes2", "btn_cancel.mc_textclip", "txt_script2", "txt_name2", "txt_num2"}},
           {"questend",
            {"btn_yes3", "txt_script3", "txt_name3", "mc_rewardclip3.mc_rewardtyp.mc_icon",
             "mc_rewardclip3.txt_rewardnum", "mc_effect"}},
           {"questcancel", {"btn_yes4", "btn_no4", "mc_textclip4"}},
           {"questcanceldone", {"btn_yes5", "mc_textclip5"}}});
  for (const char* box : {"quest", "questend"}) {
    w->gotoAndStop(box);
    // The two frames carry the reward under different names. Its type clip is left on the frame it
    // opens with, unlike in the story window, where both kinds are tried.
    auto& icon = w->at(std::string(box) == "quest" ? "mc_rewardclip.mc_rewardtyp.mc_icon"
                                                   : "mc_rewardclip3.mc_rewardtyp.mc_icon");
    ASSERT_EQ(icon.totalFrames(), 4) << box;
    std::set<std::string> looks;
    for (int k = 1; k <= 4; ++k) {
      icon.gotoAndStop(k);
      looks.insert(shown(icon));
    }
    EXPECT_EQ(looks.size(), 4u) << box;
  }
  // the text clips the code puts on the language: 1 Korean, 2 English
  for (const auto& [label, clip] :
       std::vector<std::pair<const char*, const char*>>{{"questcheck", "btn_cancel.mc_textclip"},
                                                        {"questcancel", "mc_textclip4"},
                                                        {"questcanceldone", "mc_textclip5"}}) {
    w->gotoAndStop(label);
    EXPECT_EQ(w->at(clip).totalFrames(), 2) << clip;
  }
  expectNoErrors();
}

TEST_F(StoryArt, TheRewardCelebrationRestsThenLoops) {
  auto w = art.create("questclip", "questMC");
  st.root().addChild(w);
  w->gotoAndStop("questend");
  auto& effect = w->child("mc_effect");
  // Nobody has started the effect, so after three steps it must still be on its empty first frame.
  for (int n = 0; n < 3; ++n) st.step();
  EXPECT_EQ(effect.currentFrame(), 1);
  EXPECT_EQ(shown(effect), "") << "the celebration shows at rest";
  effect.gotoAndPlay(2);
  st.step();
  EXPECT_NE(shown(effect), "") << "nothing celebrates";
  // The loop from frame 2 to the end is shorter than totalFrames, so three times that many steps
  // pass its end several times. A return to frame 1, where nothing shows, would leave a gap in the
  // celebration. ASSERT ends the test at the first such step instead of repeating the message.
  for (int n = 0; n < 3 * effect.totalFrames(); ++n) {
    st.step();
    ASSERT_GE(effect.currentFrame(), 2) << "the celebration fell back to rest while the page shows";
  }
  effect.gotoAndStop(1);
  EXPECT_EQ(shown(effect), "");
}

// Every frame of both windows and both sheets draws in both languages without a stage error.
TEST_F(StoryArt, EveryFrameDrawsInBothLanguages) {
  std::vector<std::uint32_t> pixels(800 * 480);
  for (const char* lang : {"ko", "en"}) {
    // Set before the clips are created, so that they are built as well as drawn under that
    // language.
    st.setLanguage(lang);
    for (const char* name : {"storyclip", "questclip", "sheet.story", "sheet.quest"}) {
      auto clip = art.create(name, name);
      st.root().addChild(clip);
      for (int f = 1; f <= clip->totalFrames(); ++f) {
        clip->gotoAndStop(f);
        st.step();
        testing_support::sharedRenderer().draw(st, pixels.data(), 800, 480, 800 * 4);
      }
      // Taken off the stage so that the next clip is drawn alone.
      clip->removeFromParent();
    }
  }
  expectNoErrors();
}

}  // namespace
