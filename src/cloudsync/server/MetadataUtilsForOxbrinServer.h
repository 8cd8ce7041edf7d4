#pragma once

#include "cloudsync/server/GameStateMetadata.h"

namespace cloudsync {

/// The cloud copy is the game's own JSON object with one more member, which says who saved it. Each operation answers
/// none, after a line in the log, for a text it cannot work with. Only an empty text and "null" stand for no state.
class MetadataUtilsForOxbrinServer {
public:
    static constexpr const char* kMetadataHeader = "__sdk_metadata__";

    struct StoredState {
        MetadataDetail detail;
        std::string gameStateJson = "{}";  ///< Without the metadata.
    };

    static std::optional<std::string> AppendMetadataToGameState(const MetadataDetail& detail,
                                                                std::string_view gameStateJson);
    static std::optional<StoredState> ExtractMetadataFromGameState(std::string_view gameStateWithMetadataJson);
    static std::optional<MetadataDetail> ParseMetadataDetail(std::string_view gameStateInfoJson);
};

}  // namespace cloudsync
