// The tutorial window (`tutoclip`) over every screen: a speaker, a text box with Next and OK, and per page a
// highlight, a pointer with a touch target and what the page does on the screen below for the player. It
// shows numbered tutorials once each, and a tip after each business day. One instance lives for the run.
// The text box stands where it leaves whole what the page lights, points at and keeps in sight (a panel's
// title and close button): at the page's level, another of the three, or narrow beside a panel. A piece
// along the screen's edges that it would cut goes out of sight whole meanwhile.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/screen.h"
#include "stage/geometry.h"
#include "stage/text.h"

namespace game {
struct mainclip;
class CutPieces;
}  // namespace game
namespace stage {
class FrameHook;
}

namespace guidance {

// Where the text box stands: at the bottom, raised to the middle, at the top, or as the low band over the
// top bar (above a dialog's title ribbon).
enum class TextLevel { Bottom = 1, Raised = 2, Top = 3, Head = 4 };
// How the pointer points: down at a control from above (upright), up at it from below.
enum class PointerWay { Upright, Up };

class TutorialOverlay : public game::Overlay {
 public:
  explicit TutorialOverlay(game::mainclip& game);
  ~TutorialOverlay() override;

  // What a page's step sets. Paths are instance paths from a field of the main object
  // ("menuMC22.mc_atelierclip.mc_workboard"); "a|b" lights both at once.
  void highlight(int frame, const std::string& path = {});  // frame 0 keeps the last one
  void pointAt(const std::string& path, PointerWay way, bool target);
  void textLevel(TextLevel level) { textLevel_ = level; }
  // What the text box leaves whole as well, unlit: a panel's title and close button, say.
  void keepInSight(const std::string& path);
  void characterShown(bool shown);
  void characterFace(int face);
  void nextShown(bool shown);
  void okShown(bool shown);

  // The page's reset before its step: OK, pointer, highlight and target parked, Next shown, face 1.
  void pageReset();
  void pageText(const std::string& text);
  // Opening and closing of the window itself (the flags are the callers').
  void attach();
  void detach();
  bool targetPlaced() const { return !targetPath_.empty(); }
  // The overlay's frame: 2 showing, 3 waiting for the screen below.
  void waitState(bool waiting);

  stage::Clip& show();  // the highlight clip `mc_show`
  // Puts highlight, pointer, target and text box where the page's controls stand now (every frame too).
  void follow();

 private:
  void armFrame();
  void placeText();
  void hideCutPieces();
  void showCutPieces();
  bool releaseOfTurningPress() const;
  void btnNext();
  void btnOk();
  void btnBlank();

  game::mainclip& game_;
  std::unique_ptr<stage::FrameHook> hook_;
  std::string spotPath_, pointerPath_, targetPath_, keepPath_;
  PointerWay pointerWay_ = PointerWay::Upright;
  TextLevel textLevel_ = TextLevel::Bottom;
  TextLevel shownLevel_ = TextLevel::Bottom;
  stage::Rect spotRect_{0, 0, 0, 0}, aimRect_{0, 0, 0, 0}, handRect_{0, 0, 0, 0}, speakerRect_{0, 0, 0, 0};
  std::vector<stage::Rect> keepRects_;
  double wideX_ = 0;
  stage::TextBox wideWords_;   // the words' box and size in the wide box
  stage::Point nextAt_{0, 0};  // Next's place from the box's right end and centre line
  int missingFrames_ = 0;
  bool spotMissingReported_ = false;
  std::uint64_t turningPress_ = 0;  // the press that last turned a page on the touch target
  // The screen's pieces at its edges that the words would cut, put out of sight while they would.
  std::unique_ptr<game::CutPieces> cutPieces_;
};

// The window's operations on the main object; each finds the one window.
void tutoMCOpen(game::mainclip& game, int n);
void tutorialNextProc(game::mainclip& game, int page);
void tutoMCClose(game::mainclip& game);
// The end of tutorial n by its OK: the flag marked and saved, the end reward paid, a stopped day clock
// started again.
void tutorialDataSaveProc(game::mainclip& game, int n);

// The tutorials that stop a running day's clock while they show.
bool tutorialStopsClock(int n);
// Tutorial n (1..40) is done.
bool tutorialDone(const game::mainclip& game, int n);

}  // namespace guidance
