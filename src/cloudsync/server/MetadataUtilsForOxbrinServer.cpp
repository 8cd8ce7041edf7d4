#include "cloudsync/server/MetadataUtilsForOxbrinServer.h"

#include <fmt/format.h>

#include <algorithm>

#include "cloudsync/CloudSyncLogger.h"
#include "platform/Json.h"
#include "social/common/Text.h"

namespace cloudsync {
namespace {

using platform::JsonError;
using platform::JsonLayout;
using platform::JsonSlot;
using platform::JsonValue;
using Members = std::vector<std::pair<std::string, JsonValue>>;

/// None for a text that stands for no state. Throws for one that is not JSON.
std::optional<JsonValue> ParseStored(std::string_view text) {
    if (social::IsBlank(text)) return std::nullopt;
    const JsonValue value = JsonValue::Parse(text);
    return value.Type() == JsonValue::Kind::Null ? std::nullopt : std::optional(value);
}

Members::iterator FindMetadata(Members& members) {
    return std::find_if(members.begin(), members.end(), [](const auto& member) {
        return member.first == MetadataUtilsForOxbrinServer::kMetadataHeader;
    });
}

void WriteMembers(JsonSlot object, const Members& members) {
    object.MakeObject(members.size() + 1);
    for (const auto& [name, value] : members) object.AddMember(name).Set(value);
}

std::nullopt_t Unreadable(const JsonError& failure) {
    CloudSyncLogger::LogError(
        fmt::format("Exception parsing the game state and the gameStateInfo: {}", failure.what()));
    return std::nullopt;
}

}  // namespace

std::optional<std::string> MetadataUtilsForOxbrinServer::AppendMetadataToGameState(const MetadataDetail& detail,
                                                                                   std::string_view gameStateJson) {
    try {
        Members members = JsonValue::Parse(gameStateJson).Members();
        if (FindMetadata(members) != members.end()) throw JsonError("the state already has metadata");
        return JsonSlot::Write(JsonLayout::Indented, [&](JsonSlot root) {
            WriteMembers(root, members);
            detail.Write(root.AddMember(kMetadataHeader));
        });
    } catch (const JsonError& failure) {
        return Unreadable(failure);
    }
}

auto MetadataUtilsForOxbrinServer::ExtractMetadataFromGameState(std::string_view gameStateWithMetadataJson)
    -> std::optional<StoredState> {
    try {
        StoredState state;
        const std::optional<JsonValue> stored = ParseStored(gameStateWithMetadataJson);
        if (!stored) return state;

        Members members = stored->Members();
        const auto metadata = FindMetadata(members);
        if (metadata == members.end()) {
            CloudSyncLogger::LogWarning("Metadata not found in the game state");
            return std::nullopt;
        }
        if (metadata->second.Type() != JsonValue::Kind::Null) state.detail.Read(metadata->second);
        members.erase(metadata);
        state.gameStateJson = JsonSlot::Write(JsonLayout::Compact, [&](JsonSlot root) { WriteMembers(root, members); });
        return state;
    } catch (const JsonError& failure) {
        return Unreadable(failure);
    }
}

std::optional<MetadataDetail> MetadataUtilsForOxbrinServer::ParseMetadataDetail(std::string_view gameStateInfoJson) {
    try {
        MetadataDetail detail;
        if (const std::optional<JsonValue> stored = ParseStored(gameStateInfoJson)) detail.Read(*stored);
        return detail;
    } catch (const JsonError& failure) {
        CloudSyncLogger::LogError(fmt::format("Error parsing the game state gameStateInfo: {}", failure.what()));
        return std::nullopt;
    }
}

}  // namespace cloudsync
