/*
 * Gives each data folder a lasting random id and describes the machine. The id is read or made on
 * the first request and then answered from memory.
 */
#include "platform/identity/Device.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include "engine/scene/Shared.h"
#include "platform/DataFolder.h"
#include "platform/crypto/Ciphers.h"

namespace platform {
namespace {

constexpr std::size_t kIdBytes = 16;

// 16 bytes make 32 lower-case hex digits; capitals or a trailing line break make an id malformed.
bool IsWellFormed(const std::string& id) {
    return id.size() == 2 * kIdBytes && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string LoadOrCreateId(const std::filesystem::path& file) {
    if (std::filesystem::exists(file)) {
        const std::string stored = ReadFile(file);
        if (IsWellFormed(stored)) return stored;
        // The malformed file is moved out of the way before a new id is written under the same
        // name.
        SetAside(file);
    }
    std::string id = ToHex(SecureRandomBytes(kIdBytes));
    WriteFileAtomically(file, id, FileAccess::OwnerOnly);
    return id;
}

}  // namespace

const std::string& Device::UniqueId() {
    if (_uniqueId.empty()) _uniqueId = LoadOrCreateId(engine::Shared<DataFolder>().Path() / "device-id");
    return _uniqueId;
}

std::string Device::Model() {
    utsname system{};
    uname(&system);
    return fmt::format("{} {}", system.sysname, system.machine);
}

}  // namespace platform
