// The game reads its art as it is needed; here all of it is read at once, so that a mistake in a symbol or
// picture that no other test makes (a goto to a missing label, two children of one name, a missing
// reference, words or picture) still fails the tests.
#include <gtest/gtest.h>

#include <string>

#include "stage/clip.h"
#include "support/art_fixture.h"

namespace {

using WholeArt = testing_support::ArtFixture;

TEST_F(WholeArt, EverySymbolAndPictureReadsWithoutAMistake) {
  EXPECT_NO_THROW(art.readAll());
  for (const std::string& name : art.symbolNames()) EXPECT_NE(art.create(name, name), nullptr) << name;
  for (const auto& e : errors) ADD_FAILURE() << e;
}

}  // namespace
