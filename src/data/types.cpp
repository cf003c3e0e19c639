/*
 * Joins a stem, numbers and an optional leaf with dots, leaving no trailing dot without a leaf.
 */
#include "data/types.h"

namespace data {

std::string wordKey(std::string_view stem, std::initializer_list<int> numbers, std::string_view leaf) {
  std::string key(stem);
  for (int n : numbers) key += '.' + std::to_string(n);
  if (!leaf.empty()) key.append(".").append(leaf);
  return key;
}

}  // namespace data
