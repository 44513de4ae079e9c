#pragma once
#include <gtest/gtest.h>

#include <filesystem>

namespace Tests {

// A fresh, empty data folder for each test; the stores are closed and the folder removed after it.
class DataFolder : public testing::Test {
protected:
    DataFolder();
    ~DataFolder() override;

    std::filesystem::path DatabaseFile() const { return folder / "tilefleet.db"; }

    std::filesystem::path folder;
};

}  // namespace Tests
