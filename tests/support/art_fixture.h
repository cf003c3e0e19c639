// The game's whole art library on a stage of its own, measuring text as the window does; every stage error
// (a missing child, label or picture, a caption that does not fit) is kept in `errors`.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_assets.h"
#include "stage/library.h"
#include "stage/stage.h"
#include "support/game_fixture.h"

namespace testing_support {

struct ArtFixture : ::testing::Test {
  stage::Stage st;
  stage::Library art{st};
  std::vector<std::string> errors;
  void SetUp() override {
    st.setTextMeasure(&sharedRenderer());
    st.setErrorSink([this](const std::string& m) { errors.push_back(m); });
    app::loadAssets(st, art);
  }
};

}  // namespace testing_support
