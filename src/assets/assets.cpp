/*
 * Looks up built-in files by exact path in a linear scan; the first match wins.
 */
#include "assets/assets.h"

namespace assets {

std::string_view find(std::string_view path) {
  for (const File& f : all())
    if (f.path == path) return f.data;
  return {};
}

}  // namespace assets
