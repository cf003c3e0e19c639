// What each tutorial's pages do: one row a page that does something, naming the highlight, the pointer, the
// text box's height, the speaker, a hold on the page and the screen action it performs for the player.
#pragma once

#include <span>

namespace game {
struct mainclip;
}

namespace guidance {

class TutorialOverlay;

enum class Text : char { Keep, Down, Raised, Top, Head };  // Head: the low band over the top bar
enum class Point : char { None, Upright, Up, NoTarget };   // NoTarget: a pointer without a touch target
enum class Face : char { Keep, Hidden, Shown };
// Hold hides Next; Wait lets the screen below take the touches ("tutorialwait"); Back returns the window to
// taking them itself.
enum class Hold : char { None, Hold, Wait, HoldWait, Back };

struct PageStep {
  int page = 0;
  int highlight = 0;           // the highlight clip's frame; -1 keeps the frame last shown
  const char* spot = nullptr;  // the control it lights, an instance path ("a|b" both)
  Point pointer = Point::None;
  const char* at = nullptr;  // the control pointed at
  const char* keep =
      nullptr;  // what the text box leaves in sight besides ("a|b" both): a title, a close button
  Text text = Text::Keep;
  Face face = Face::Keep;
  Hold hold = Hold::None;
  void (*action)(game::mainclip&) = nullptr;  // runs before the rest of the row
};

// The design desk, and its title, close button and category tabs, which its pages leave in sight.
#define TUTORIAL_DESK "menuMC22.mc_clothdeskclip"
#define TUTORIAL_DESK_HEAD                                                                                 \
  TUTORIAL_DESK ".mc_textclip1|" TUTORIAL_DESK ".btn_x|" TUTORIAL_DESK ".mc_clothcategory1|" TUTORIAL_DESK \
                ".mc_clothcategory7"
// The desk's designs, by a checkerboard of its twelve cards: no words box fits among them unseen.
#define TUTORIAL_DESK_DESIGNS                                                                    \
  TUTORIAL_DESK ".mc_dpbg1|" TUTORIAL_DESK ".mc_dpbg3|" TUTORIAL_DESK ".mc_dpbg6|" TUTORIAL_DESK \
                ".mc_dpbg8|" TUTORIAL_DESK ".mc_dpbg9|" TUTORIAL_DESK ".mc_dpbg11"

// The rows of tutorial n, in page order; empty for a tutorial whose pages only talk.
std::span<const PageStep> tutorialSteps(int n);
// The step of tutorial n for page p.
void tutorialTypProc(game::mainclip& game, TutorialOverlay& overlay, int n, int page);

}  // namespace guidance
