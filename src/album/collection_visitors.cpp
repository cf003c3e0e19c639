#include "album/collection_screen.h"

namespace album {

void CollectionScreen::wireVisitors() {}

}  // namespace album
