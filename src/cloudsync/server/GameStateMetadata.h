#pragma once

#include <cstdint>

#include "platform/DateTime.h"
#include "social/cache/ICacheItem.h"

namespace platform {
class JsonSlot;
class JsonValue;
}  // namespace platform

namespace cloudsync {

/// Where and with what a state was saved. The members are named as in its JSON.
struct MetadataDetail {
    /// For a state saved here and now.
    static MetadataDetail OfThisDevice(int saveGameFormatVersion);

    void Write(platform::JsonSlot slot) const;
    /// Members that the object lacks keep their values. Throws `platform::JsonError`.
    void Read(const platform::JsonValue& source);
    std::string ToString() const;

    int m_saveGameFormatVersion = 0;
    std::string m_gameVersion;
    std::string m_deviceId;  ///< A one-way hash: the id itself signs a player in. It is only ever compared.
    std::string m_deviceInfo;
};

/// One saved state in the cloud, as this device last knew it. The members are named as in its file.
struct GameStateMetadata final : social::ICacheItem {
    GameStateMetadata() = default;
    GameStateMetadata(MetadataDetail detail, std::uint64_t version, platform::DateTime savedAtUtc);

    bool NeverUploaded() const { return m_version == 0; }
    /// It describes the state of another account, realm or game than the one with this key.
    bool IsForeignTo(const std::string& environmentKey) const;
    /// Now, when the stored text is no date.
    platform::DateTime SavedAtDateTimeUtc() const;
    std::string ToString() const;

    std::optional<std::string> SerializeAsset() const override;
    /// Changes nothing unless all of it can be read.
    bool DeserializeAsset(std::string_view bytes) override;

    std::uint64_t m_version = 0;  ///< The backend's count of uploads.
    std::string m_savedAtDateTimeUtc;
    std::string m_environmentKey;
    MetadataDetail m_metadataDetail;
};

}  // namespace cloudsync
