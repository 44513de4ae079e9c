/*
 * Gives a test a uniquely named temporary folder and deletes it afterwards, closing the shared
 * stores on both sides so that no values or open files carry over between tests.
 */
#include "tests/storage/DataFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

#include "engine/storage/Storage.h"

namespace Tests {

DataFolder::DataFolder() {
    Engine::Storage::Close();
    std::string pattern = (std::filesystem::temp_directory_path() / "tilefleet-storage-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    folder = pattern;
}

DataFolder::~DataFolder() {
    Engine::Storage::Close();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

}  // namespace Tests
