#pragma once

#include <filesystem>

#include "platform/Files.h"

namespace platform {

/// Where everything that outlives the process is kept: `Shared<DataFolder>().Path() / "settings.data"`. The folder
/// belongs to one running game at a time, so that two cannot overwrite each other's saves.
class DataFolder {
public:
    /// "dusty-spur" under $XDG_DATA_HOME or ~/.local/share.
    static std::filesystem::path DefaultPath();

    /// Makes the folder if need be. Throws `PlatformError` when it cannot be written or another game is using it.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    int _lock = -1;  ///< An open file; the system lets go of it however the process ends.
};

}  // namespace platform
