#include "data/stories.h"

#include <string>

namespace data {

const StoryEvent* storyEvent(int category, int id) {
  (void)category, (void)id;
  return nullptr;  // the rows are being written
}

std::string storyPageKey(int category, int id, int page) {
  return "story." + std::to_string(category) + "." + std::to_string(id) + "." + std::to_string(page);
}

std::string storyLabelKey(int category, char label) {
  return "story.label." + std::to_string(category) + "." + std::string(1, label);
}

std::string_view storyStaffPageSpeaker(int category, int id, int page) {
  (void)category, (void)id, (void)page;
  return {};
}

}  // namespace data
