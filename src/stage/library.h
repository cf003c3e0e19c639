// The art library: reads the layout files (clips, frames, labels, named children, tweens, SVG
// shapes, templates with parameters and repeats) and makes clips of the symbols they define.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "stage/clip.h"

namespace stage {

struct Symbol;
class Stage;

// A broken art file; the message starts with "file:line:".
class ArtError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Library {
 public:
  explicit Library(Stage& stage);
  ~Library();

  // Files are read together by build(), so that any file may use what another defines. build() parses
  // them and names every symbol and picture; a symbol's timeline and a picture are read the first time
  // they are needed, and a mistake found then is a StageError. readAll() reads and checks everything now.
  void addFile(std::string name, std::string content);
  void addBuiltInFile(std::string name, std::string_view content);  // text that outlives the library
  void build();                                                     // throws ArtError
  void readAll();                                                   // throws ArtError

  bool has(std::string_view symbol) const;
  std::shared_ptr<Clip> create(std::string_view symbol, std::string instanceName = {});
  const Symbol& symbol(std::string_view name) const;  // throws StageError
  std::vector<std::string> symbolNames() const;

  // Pictures by name: those the art files define and those the game composes.
  bool hasPicture(std::string_view name) const;
  std::shared_ptr<const Picture> picture(std::string_view name) const;  // throws StageError
  std::shared_ptr<const Picture> addPicture(std::string name, std::string svgBody, Rect box);
  std::string var(std::string_view name) const;  // a global value such as a palette colour

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  Stage& stage_;
};

// Wraps SVG elements drawn in the coordinates of `box` into a complete document.
std::string svgDocument(std::string_view body, const Rect& box);

}  // namespace stage
