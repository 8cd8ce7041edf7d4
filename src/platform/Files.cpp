#include "platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error = errno) {
    throw PlatformError(fmt::format("Cannot {} {}: {}", action, path.string(), std::generic_category().message(error)));
}

/// An open file, closed at the end of its scope; negative when it could not be opened.
struct Descriptor {
    explicit Descriptor(int number) : number(number) {}
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    const int number;
};

bool WriteAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.number, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

/// Makes a rename in the folder last. Not every file system can, and the file is whole either way.
void FlushFolder(const fs::path& folder) {
    const Descriptor handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.number >= 0) fsync(handle.number);
}

}  // namespace

std::string ReadFile(const fs::path& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (file.number < 0 || fstat(file.number, &status) != 0) Fail("read", path);
    if (!S_ISREG(status.st_mode)) Fail("read", path, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
    if (std::size_t(status.st_size) > kMaxFileBytes) Fail("read", path, EFBIG);

    std::string bytes(status.st_size, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = read(file.number, bytes.data() + filled, bytes.size() - filled);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) filled += count;
    }
    bytes.resize(filled);
    return bytes;
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes, FileAccess access) {
    std::error_code ignored;  // Opening the draft reports whatever is wrong with the folder.
    fs::create_directories(path.parent_path(), ignored);

    // A draft left by a crash would lend the new file its permissions.
    const fs::path draft = path.string() + ".tmp";
    unlink(draft.c_str());
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    const Descriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (file.number < 0) Fail("write", path);

    if (!WriteAll(file, bytes) || fsync(file.number) != 0 || rename(draft.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(draft.c_str());
        Fail("write", path, error);
    }
    FlushFolder(path.parent_path());
}

fs::path SetAside(const fs::path& path) {
    for (int number = 1;; ++number) {
        const fs::path kept = fmt::format("{}.unreadable-{}", path.string(), number);
        struct stat status {};
        if (lstat(kept.c_str(), &status) == 0) continue;
        if (rename(path.c_str(), kept.c_str()) != 0) Fail("set aside", path);
        return kept;
    }
}

}  // namespace platform
