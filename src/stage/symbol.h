// A symbol: the timeline that the art library describes for a clip, shared by all its instances.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/clip.h"
#include "stage/stage.h"

namespace stage {

// A child's key on a frame of its parent: the values it gives there, each only if it gives it.
struct Key {
  enum Value : std::uint8_t { X, Y, SX, SY, Rot, Alpha, Count };
  int frame = 0;
  Ease ease = Ease::Linear;  // towards the next key
  std::optional<double> get(Value v) const {
    return given_ >> v & 1u ? std::optional<double>(values_[v]) : std::nullopt;
  }
  void set(Value v, std::optional<double> to) {
    if (to)
      values_[v] = *to, given_ = static_cast<std::uint8_t>(given_ | 1u << v);
    else
      given_ = static_cast<std::uint8_t>(given_ & ~(1u << v));
  }

 private:
  std::uint8_t given_ = 0;
  std::array<double, Count> values_{};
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
  // Sorted tables, filled as the timeline is read and only looked up after.
  std::vector<std::pair<std::string, int>> labels;   // by name
  std::vector<std::pair<int, std::string>> labelAt;  // by frame: the label a frame shows
  std::vector<Placement> placements;
  std::vector<std::pair<int, std::vector<Action>>> actions;  // by frame
  bool swallow = false;
  bool textClip = false;  // frame 1 Korean, frame 2 English
  std::optional<Rect> hitArea;
  SymbolReader* unread = nullptr;  // set until the timeline has been read

  const int* frameOf(std::string_view label) const {
    auto it = std::lower_bound(labels.begin(), labels.end(), label,
                               [](const auto& row, std::string_view l) { return row.first < l; });
    return it != labels.end() && it->first == label ? &it->second : nullptr;
  }
  // The label given on `frame`, or with `orBefore` the latest one given up to it.
  const std::string* labelOn(int frame, bool orBefore = false) const {
    auto it = std::upper_bound(labelAt.begin(), labelAt.end(), frame,
                               [](int f, const auto& row) { return f < row.first; });
    if (it == labelAt.begin()) return nullptr;
    --it;
    return orBefore || it->first == frame ? &it->second : nullptr;
  }
  const std::vector<Action>* actionsOn(int frame) const {
    auto it = std::lower_bound(actions.begin(), actions.end(), frame,
                               [](const auto& row, int f) { return row.first < f; });
    return it != actions.end() && it->first == frame ? &it->second : nullptr;
  }

  // While reading: false when the name is given already. A frame shows the last label given on it.
  bool addLabel(const std::string& name, int frame) {
    auto it = std::lower_bound(labels.begin(), labels.end(), name,
                               [](const auto& row, const std::string& l) { return row.first < l; });
    if (it != labels.end() && it->first == name) return false;
    labels.emplace(it, name, frame);
    auto at = std::lower_bound(labelAt.begin(), labelAt.end(), frame,
                               [](const auto& row, int f) { return row.first < f; });
    if (at != labelAt.end() && at->first == frame)
      at->second = name;
    else
      labelAt.emplace(at, frame, name);
    return true;
  }
  std::vector<Action>& actionsFor(int frame) {
    auto it = std::lower_bound(actions.begin(), actions.end(), frame,
                               [](const auto& row, int f) { return row.first < f; });
    if (it == actions.end() || it->first != frame) it = actions.emplace(it, frame, std::vector<Action>{});
    return it->second;
  }
};

}  // namespace stage
