/*
 * Sorts the built-in files by path prefix and suffix: .tsv under text/ goes to the stage's words,
 * .xml under art/ to the library, which is built only after the last one is added.
 */
#include "app/game_assets.h"

#include <string>

#include "assets/assets.h"
#include "stage/library.h"
#include "stage/stage.h"

namespace app {

void loadAssets(stage::Stage& stage, stage::Library& art) {
  auto endsWith = [](std::string_view s, std::string_view e) {
    return s.size() >= e.size() && s.substr(s.size() - e.size()) == e;
  };
  for (const auto& f : assets::all())
    if (f.path.substr(0, 5) == "text/" && endsWith(f.path, ".tsv")) stage.words().load(f.path, f.data);
  for (const auto& f : assets::all())
    if (f.path.substr(0, 4) == "art/" && endsWith(f.path, ".xml"))
      art.addBuiltInFile(std::string(f.path), f.data);
  art.build();
}

}  // namespace app
