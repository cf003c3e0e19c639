// The level and experience save: the level, the experience total and the first story category's done
// flags. Each sender fills one of the three and leaves the others "", which the server keeps. After an
// experience gain its reply bands the experience into the level, and during a day close it counts as one of
// the close's saves.
#pragma once

#include <string>

namespace game {
struct mainclip;
}

namespace server {

// Texts as they go on the wire: a level "12", an experience total "4500", the flags "0,1,0,...", or "".
void zgQuillaModeStoryEventLevelExpSave(game::mainclip& game, const std::string& level,
                                        const std::string& exp, const std::string& storyFlags);

}  // namespace server
