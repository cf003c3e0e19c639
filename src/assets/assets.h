// The game's art, words and scores, built into the program.
#pragma once

#include <span>
#include <string_view>

namespace assets {

struct File {
  std::string_view path;  // below assets/, such as "art/title.xml"
  std::string_view data;
};

std::span<const File> all();
// The file at that path, or an empty view when there is none.
std::string_view find(std::string_view path);

}  // namespace assets
