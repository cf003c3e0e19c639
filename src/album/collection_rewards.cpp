#include "album/collection_screen.h"

namespace album {

void CollectionScreen::wireRewards() {}

}  // namespace album
