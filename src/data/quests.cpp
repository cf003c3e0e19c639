#include "data/quests.h"

namespace data {

const QuestKind* questKind(int kind) {
  (void)kind;
  return nullptr;  // the rows are being written
}

std::string questPageKey(int kind, int theme, int page) {
  std::string key = "quest." + std::to_string(kind);
  if (kind == 7 || kind == 8) key += "_" + std::to_string(theme);
  return key + "." + std::to_string(page);
}

}  // namespace data
