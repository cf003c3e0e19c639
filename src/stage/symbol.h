// A symbol: the timeline that the art library describes for a clip, shared by all its instances.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/clip.h"
#include "stage/stage.h"

namespace stage {

struct Key {
  int frame;
  std::optional<double> x, y, sx, sy, rot, alpha;
  Ease ease = Ease::Linear;  // towards the next key
};

// One child that lives on frames [from, to] of its parent.
struct Placement {
  std::string name;
  const Symbol* symbol = nullptr;          // a clip of that symbol, or
  std::shared_ptr<const Picture> picture;  // a picture, or
  std::shared_ptr<const TextBox> text;     // a text
  int from = 1, to = 1;
  double x = 0, y = 0, sx = 1, sy = 1, rot = 0, alpha = 1;
  bool visible = true;
  bool swallow = false;
  std::optional<Rect> hitArea;
  std::vector<Key> keys;  // sorted by frame
};

enum class ActionKind { Stop, Play, GotoAndPlay, GotoAndStop };
struct Action {
  ActionKind kind;
  int frame = 0;
  std::string label;
};

// Reads a symbol's timeline the first time a clip of it is made.
class SymbolReader {
 public:
  virtual void read(const struct Symbol& s) = 0;

 protected:
  ~SymbolReader() = default;
};

struct Symbol {
  std::string name;
  std::string_view file;  // where it was written: the name of a file of the library
  int line = 0;
  int frames = 1;
  std::map<std::string, int, std::less<>> labels;
  std::map<int, std::string> labelAt;
  std::vector<Placement> placements;
  std::map<int, std::vector<Action>> actions;
  bool swallow = false;
  bool textClip = false;  // frame 1 Korean, frame 2 English
  std::optional<Rect> hitArea;
  SymbolReader* unread = nullptr;  // set until the timeline has been read
};

}  // namespace stage
