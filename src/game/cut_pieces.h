// The pieces along a screen's edges (bars and columns of buttons, the map's areas, a dialog's foot) that a
// words box, a speaker or a card standing over the screen would cut: each goes out of sight whole while it
// would, so that no half a word, half a pill or stray digit peeks out beside them. A piece wholly within a
// face is covered, not cut; one that overlaps what must stay in sight stays. Several owners may hold one
// piece out of sight at once: it comes back, with the alpha it had, when the last lets it go.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "stage/geometry.h"

namespace stage {
class Clip;
}

namespace game {

struct mainclip;

// What stands over the screen.
struct Cutters {
  std::vector<stage::Rect> faces;  // boxes and cards: what lies across one's edge is cut
  stage::Rect figure{0, 0, 0, 0};  // a speaker, no rectangle: whatever lies in its bounds it covers in part
  std::function<bool(const stage::Rect&)> inSight;  // a piece overlapping what this answers for stays
  // A walkthrough's pointing hand, the control it points at and its lit ring (with the ring's margin about
  // the control), and what it keeps in sight: the rows marked for the hand or the ring are cut by them too,
  // and for those rows only the pointed control, what lies within the ring and `keep` stay in sight.
  stage::Rect hand{0, 0, 0, 0}, aim{0, 0, 0, 0}, ring{0, 0, 0, 0};
  double ringMargin = 0;
  std::vector<stage::Rect> keep;
};

// The pieces one owner holds out of sight; they come back when it lets them go or ends.
class CutPieces {
 public:
  explicit CutPieces(mainclip& game) : game_(game) {}
  ~CutPieces() { showAll(); }
  CutPieces(const CutPieces&) = delete;
  CutPieces& operator=(const CutPieces&) = delete;

  // Pieces no longer cut come back; newly cut ones go.
  void hide(const Cutters& cutters);
  void showAll();
  bool holds(const stage::Clip& piece) const;

 private:
  mainclip& game_;
  std::vector<std::weak_ptr<stage::Clip>> held_;
};

}  // namespace game
