#pragma once
#include <filesystem>
#include <string>

namespace Engine {

// An exclusive lock on a data folder, held through an advisory lock (flock) on a small file in
// it, so that two instances of the game never write the same progress. The kernel drops the lock
// when the process ends, however it ends, so a crash leaves nothing to clean up.
class DataFolderLock {
public:
    enum class Result { Taken, HeldElsewhere, Failed };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Creates `file` when missing and locks it without waiting; on Failed, `cause` says why.
    Result Take(const std::filesystem::path& file, std::string& cause);
    void Release();

private:
    int _descriptor = -1;
};

}  // namespace Engine
