#include "cloudsync/server/GameStateMetadata.h"

#include <fmt/format.h>

#include "cloudsync/CloudSyncLogger.h"
#include "engine/scene/Shared.h"
#include "platform/Application.h"
#include "platform/DataFolder.h"
#include "platform/Json.h"
#include "platform/WallClock.h"
#include "platform/crypto/Ciphers.h"
#include "platform/identity/Device.h"

namespace cloudsync {
namespace {

using engine::Shared;
using platform::DateTime;
using platform::JsonSlot;
using platform::JsonValue;

std::string TextOrEmpty(const JsonValue& value) {
    return value.Type() == JsonValue::Kind::Null ? "" : value.AsText();
}

/// A copied data folder carries the same id but plays on by itself, so the folder's place is part of it.
std::string DeviceFingerprint() {
    const std::string folder = std::filesystem::weakly_canonical(Shared<platform::DataFolder>().Path());
    return platform::ToHex(platform::Sha256(Shared<platform::Device>().UniqueId() + "@" + folder));
}

/// With seven decimals, as in "2025-03-01T12:00:00.2500000Z".
std::string RoundTripText(DateTime utc) {
    return fmt::format("{}.{:03}0000Z", utc.Text(), (utc.TimeOfDay() % std::chrono::seconds(1)).count());
}

}  // namespace

MetadataDetail MetadataDetail::OfThisDevice(int saveGameFormatVersion) {
    return {.m_saveGameFormatVersion = saveGameFormatVersion,
            .m_gameVersion = Shared<platform::Application>().version,
            .m_deviceId = DeviceFingerprint(),
            .m_deviceInfo = platform::Device::Model()};
}

void MetadataDetail::Write(JsonSlot slot) const {
    slot.MakeObject(4);
    slot.AddMember("m_saveGameFormatVersion").Set(m_saveGameFormatVersion);
    slot.AddMember("m_gameVersion").Set(m_gameVersion);
    slot.AddMember("m_deviceId").Set(m_deviceId);
    slot.AddMember("m_deviceInfo").Set(m_deviceInfo);
}

void MetadataDetail::Read(const JsonValue& source) {
    for (const auto& [name, value] : source.Members()) {
        if (name == "m_saveGameFormatVersion") m_saveGameFormatVersion = value.AsInt();
        if (name == "m_gameVersion") m_gameVersion = TextOrEmpty(value);
        if (name == "m_deviceId") m_deviceId = TextOrEmpty(value);
        if (name == "m_deviceInfo") m_deviceInfo = TextOrEmpty(value);
    }
}

std::string MetadataDetail::ToString() const {
    return fmt::format("m_saveGameFormatVersion: {}, m_gameVersion: {}, m_deviceId: {}, m_deviceInfo: {}",
                       m_saveGameFormatVersion, m_gameVersion, m_deviceId, m_deviceInfo);
}

GameStateMetadata::GameStateMetadata(MetadataDetail detail, std::uint64_t version, DateTime savedAtUtc)
    : m_version(version), m_savedAtDateTimeUtc(RoundTripText(savedAtUtc)), m_metadataDetail(std::move(detail)) {}

bool GameStateMetadata::IsForeignTo(const std::string& environmentKey) const {
    return !m_environmentKey.empty() && m_environmentKey != environmentKey;
}

DateTime GameStateMetadata::SavedAtDateTimeUtc() const {
    if (const std::optional<DateTime> savedAt = DateTime::Parse(m_savedAtDateTimeUtc)) return *savedAt;
    if (!m_savedAtDateTimeUtc.empty()) {
        CloudSyncLogger::LogWarning("Error parsing the saved date time. Using current date time.");
    }
    return Shared<platform::WallClock>().UtcNow();
}

std::string GameStateMetadata::ToString() const {
    return fmt::format("Version: {}, Saved at: {} Environment: {}, Details: {},", m_version, m_savedAtDateTimeUtc,
                       m_environmentKey, m_metadataDetail.ToString());
}

std::optional<std::string> GameStateMetadata::SerializeAsset() const {
    return JsonSlot::Write(platform::JsonLayout::Compact, [this](JsonSlot root) {
        root.MakeObject(4);
        root.AddMember("m_version").Set(m_version);
        root.AddMember("m_savedAtDateTimeUtc").Set(m_savedAtDateTimeUtc);
        root.AddMember("m_environmentKey").Set(m_environmentKey);
        m_metadataDetail.Write(root.AddMember("m_metadataDetail"));
    });
}

bool GameStateMetadata::DeserializeAsset(std::string_view bytes) {
    try {
        GameStateMetadata read = *this;
        for (const auto& [name, value] : JsonValue::Parse(bytes).Members()) {
            if (name == "m_version") read.m_version = value.AsUnsigned();
            if (name == "m_savedAtDateTimeUtc") read.m_savedAtDateTimeUtc = TextOrEmpty(value);
            if (name == "m_environmentKey") read.m_environmentKey = TextOrEmpty(value);
            if (name == "m_metadataDetail") read.m_metadataDetail.Read(value);
        }
        *this = std::move(read);
        return true;
    } catch (const platform::JsonError& failure) {
        CloudSyncLogger::LogWarning(fmt::format("The stored metadata is unreadable: {}", failure.what()));
        return false;
    }
}

}  // namespace cloudsync
