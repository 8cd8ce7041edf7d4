/*
 * Finds the folder for lasting data, makes it, and holds an exclusive lock on a file inside it for
 * as long as the `DataFolder` lives. The constructor goes from folder to write check to lock, and
 * throws at the first step that rules the folder out.
 */
#include "platform/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderName = "dusty-spur";

fs::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

[[noreturn]] void FailUnwritable(const fs::path& path, std::error_code error) {
    throw PlatformError(fmt::format("Cannot write to the data folder {}: {}", path.string(), error.message()));
}

}  // namespace

fs::path DataFolder::DefaultPath() {
    // A relative or unset XDG_DATA_HOME is passed over in favour of HOME.
    if (const fs::path data = PathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / kFolderName;
    if (const fs::path home = PathFromEnvironment("HOME"); !home.empty()) return home / ".local/share" / kFolderName;
    throw PlatformError("Cannot find a data folder: neither XDG_DATA_HOME nor HOME is set");
}

DataFolder::DataFolder(const fs::path& path) : _path(fs::absolute(path)) {
    std::error_code error;
    fs::create_directories(_path, error);
    if (error) FailUnwritable(_path, error);

    // The folder is checked first because an existing .lock could still open where no new file can
    // be made. O_CLOEXEC keeps a launched program from inheriting the lock.
    if (access(_path.c_str(), W_OK) == 0) _lock = open((_path / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_lock < 0) FailUnwritable(_path, {errno, std::generic_category()});

    // Any other failure means a file system without locks, which is no reason not to play.
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws, so the file is closed here.
        close(_lock);
        throw PlatformError(fmt::format("Another game is already using the data folder {}", _path.string()));
    }
}

DataFolder::~DataFolder() {
    close(_lock);
}

}  // namespace platform
