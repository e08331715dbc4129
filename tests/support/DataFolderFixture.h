#pragma once
// Points the data folder at a fresh temporary folder for one test.
#include <gtest/gtest.h>

#include "engine/platform/DataFolder.h"
#include "support/TempDir.h"

struct DataFolderFixture : ::testing::Test {
    TempDir dir;
    std::filesystem::path previous;
    void SetUp() override {
        previous = Engine::DataFolder::Path();
        Engine::DataFolder::SetPath(dir.path);
    }
    void TearDown() override { Engine::DataFolder::SetPath(previous); }
};
