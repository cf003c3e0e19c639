#include "album/collection_screen.h"

namespace album {

void CollectionScreen::wireInfo() {}

}  // namespace album
