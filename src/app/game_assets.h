// Loads the built-in words and art into a stage and its library.
#pragma once

namespace stage {
class Stage;
class Library;
}  // namespace stage

namespace app {

// Throws std::runtime_error naming the file and line of a broken words or art file.
void loadAssets(stage::Stage& stage, stage::Library& art);

}  // namespace app
