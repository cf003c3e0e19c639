// What the shell knows of a screen or an overlay: its clip, and the operations the router,
// the overlay layers and the back key run. Features implement these in their own rooms.
#pragma once

#include <memory>

namespace stage {
class Clip;
}

namespace game {

struct mainclip;

class Screen {
 public:
  virtual ~Screen() = default;
  stage::Clip& clip() { return *clip_; }
  std::shared_ptr<stage::Clip> clipPtr() { return clip_; }
  // What the router runs after attaching the screen (its ...InitSet).
  virtual void open(mainclip& game) {}
  // What whoever leaves the screen runs before detaching it (its ...OutSet).
  virtual void leave(mainclip& game) {}
  // The back key while this screen is on top of the map: by default its leave step and
  // back to the map. A screen that must not be left while it loads or moves says no.
  virtual bool backOverMap(mainclip& game);
  // The back key while it lies over a day scene: false opens the day's end question.
  virtual bool backOverDay(mainclip& game);
  // The back key on an overlay.
  virtual bool back(mainclip& game) { return false; }

 protected:
  std::shared_ptr<stage::Clip> clip_;
};

// An overlay is a screen of an overlay layer, with its own flag.
class Overlay : public Screen {};

}  // namespace game
