// Tips after a business day (tutorial 99): one of 44 drawn at the opening, told by the store manager of
// the moment; one in 40 turns on its last page into a gift of the player's choice among three.
#pragma once

namespace game {
struct mainclip;
}

namespace guidance {

class TutorialOverlay;

// The tip's number, drawn at the opening.
void tipDraw(game::mainclip& game);
// The tip's step on every page: the speaker's face.
void tutorialTypProc99(game::mainclip& game, TutorialOverlay& overlay);
// After a tip's page is shown: on the last page, the gift's draw, then the gift or OK.
void tipPageShown(game::mainclip& game, TutorialOverlay& overlay);
// The next line of the gift: the first offers the three choices, the second pays the one taken.
void tutirialEventNextProc(game::mainclip& game, TutorialOverlay& overlay);
// Choice k (1..3) taken.
void mcBtnblankProc(game::mainclip& game, TutorialOverlay& overlay, int k);

}  // namespace guidance
