#pragma once

#include "social/common/ErrorRegistry.h"

/// What can go wrong in cloud sync.
namespace cloudsync::CloudSyncErrors {

using social::ErrorType;

inline const ErrorType CloudSyncExceptionError{"CloudSyncException", "Exception during CloudSync"};
inline const ErrorType DeadlineExceededError{"DeadlineExceededError", "Timeout doing a request to the server."};
inline const ErrorType UserNotLoggedError{"UserNotLoggedError",
                                          "The user needs to be logged in order to do this request."};
inline const ErrorType GettingLatestGameStateMetadataError{"FailedGettingLatestMetadata",
                                                           "Error getting latest game state metadata"};
inline const ErrorType GettingGameStateError{"FailedGettingGameState", "Error getting latest game state."};
inline const ErrorType DownloadExceptionError{"DownloadException",
                                              "Exception thrown while downloading the game state from the server."};
inline const ErrorType DownloadFailedError{"DownloadFailedError", "Error downloading the game state from the server."};
inline const ErrorType DownloadFailedNullReferenceError{
    "DownloadFailedNullReferenceError",
    "ServerInstance or player is null when downloading the game state from the server."};
inline const ErrorType UploadExceptionError{"UploadException", "Exception uploading the game state to the server."};
inline const ErrorType UploadError{"UploadError", "Error uploading the game state"};
inline const ErrorType MetadataParsingError{"MetadataParsingError", "Error parsing the metadata"};
inline const ErrorType MetadataParsingGameStateError{"MetadataParsingGameStateError",
                                                     "Error parsing the game state from the metadata"};
inline const ErrorType VersionMismatchError{
    "VersionMismatchError", "Client version doesn't match with server version. Can't upload the game state"};
inline const ErrorType SaveGameFormatError{
    "SaveGameFormat",
    "Client save game format version is lower than server version. This is a severe error and probably your game "
    "version is outdated. We won't allow to upload to the server with different format versions."};

/// The same kind of error in other words.
inline ErrorType Reworded(const ErrorType& type, std::string description) {
    return {type.Identifier, std::move(description)};
}

}  // namespace cloudsync::CloudSyncErrors
