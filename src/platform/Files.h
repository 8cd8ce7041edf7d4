#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// Something outside the game failed. The message is one line, fit to show to the player.
class PlatformError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

enum class FileAccess { Default, OwnerOnly };

inline constexpr std::size_t kMaxFileBytes = 16 << 20;

// These throw `PlatformError` and are safe from any thread.

/// Refuses what is not a plain file, and anything over `kMaxFileBytes`.
std::string ReadFile(const std::filesystem::path& path);

/// Replaces the file so that a crash or a full disk at any moment leaves either the old or the new content whole.
/// Makes missing folders. Two writers must not work on one path at once.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         FileAccess access = FileAccess::Default);

/// Renames a file that could not be understood to the first free "NAME.unreadable-N" and returns that path.
std::filesystem::path SetAside(const std::filesystem::path& path);

}  // namespace platform
