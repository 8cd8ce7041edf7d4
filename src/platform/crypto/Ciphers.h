#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Ciphers and encodings over strings of bytes. All are safe on any thread and throw `std::runtime_error` on failure,
/// with a text that never quotes their input.
namespace platform {

inline constexpr std::size_t kAesBlockBytes = 16;
inline constexpr std::size_t kAes256KeyBytes = 32;

/// From the system's secure source, not from the game's seed.
std::string SecureRandomBytes(std::size_t count);

std::string Sha256(std::string_view bytes);
std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations, std::size_t keyBytes);

/// With PKCS#7 padding.
std::string EncryptAes256Cbc(std::string_view plain, std::string_view key, std::string_view iv);
std::string DecryptAes256Cbc(std::string_view cipher, std::string_view key, std::string_view iv);

std::string ToHex(std::string_view bytes);
/// The standard alphabet, padded.
std::string ToBase64(std::string_view bytes);
/// Reads the standard and the URL alphabet, padded or not; none for anything else.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace platform
