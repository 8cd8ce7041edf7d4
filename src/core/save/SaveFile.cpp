/*
 * Loads the game at construction, keeps it in memory and writes it back whole. The constructor
 * tries the plain JSON file first, then the Base64 one, and falls back on defaults; two flags
 * remember a file that still has to be moved or deleted, and SaveToDefaultPath acts on them. Ranch
 * members are reached through GetLevelData, whose record is picked at first use or by
 * CreateCachedLevelData, so the counting methods change the ranch picked last, not necessarily the
 * one that `level` names now.
 */
#include "core/save/SaveFile.h"

#include <fmt/format.h>

#include "cloudsync/ZelvoCloudSync.h"
#include "engine/base/Log.h"
#include "platform/Application.h"
#include "platform/Base64.h"
#include "platform/DataFolder.h"

namespace core {
namespace {

namespace fs = std::filesystem;

fs::path SavePath() {
    return Shared<platform::DataFolder>().Path() / SaveFile::kFileName;
}

fs::path PlainPath() {
    return Shared<platform::DataFolder>().Path() / "settings.json";
}

/// A file that cannot even be looked at counts as there.
bool IsAbsent(const fs::path& path) {
    std::error_code error;
    return !fs::exists(path, error) && !error;
}

std::string Decode(std::string_view base64) {
    std::optional<std::string> text = platform::DecodeBase64(base64);
    if (!text) throw std::runtime_error("not Base64");
    return std::move(*text);
}

bool KeepUnreadable(const fs::path& path, std::string_view problem) {
    try {
        const fs::path kept = platform::SetAside(path);
        Log(LogLevel::Warning, fmt::format("An unreadable save ({}) was kept as {}", problem, kept.string()));
        return true;
    } catch (const platform::PlatformError& failure) {
        Log(LogLevel::Error, failure.what());
        return false;
    }
}

// A count of 3 becomes 2, while 1 or less removes the key, so no entry is left at zero. An unknown
// key is ignored.
template <class Key>
void CountDown(OrderedMap<Key, int>& counts, const Key& key) {
    int* count = counts.Find(key);
    if (!count) return;
    if (*count > 1) {
        --*count;
    } else {
        counts.Remove(key);
    }
}

}  // namespace

SaveFile& SaveFile::Instance() {
    return Shared<SaveFile>();
}

SaveFile::SaveFile() {
    // The import comes first, and when it succeeds the Base64 file is not read at all.
    _startedFromDefaults = !ImportPlainFile() && !LoadFromBase64();
    // Otherwise this blank would pass for the cloud copy's successor, and overwrite it.
    if (_startedFromDefaults) cloudsync::ZelvoCloudSync::DiscardStoredMetadata();
    if (_startedFromDefaults || _importedFileInPlace) SaveToDefaultPath();
    OnAfterLoad();
}

bool SaveFile::SaveToDefaultPath() {
    try {
        // When the move throws, the write is skipped and the flag stays set, so the unreadable
        // file is left as it is and the next save tries again.
        if (_unreadableFileInPlace && !IsAbsent(SavePath())) platform::SetAside(SavePath());
        _unreadableFileInPlace = false;
        platform::WriteFileAtomically(SavePath(), platform::EncodeBase64(ToIndentedJson()));
    } catch (const platform::PlatformError& failure) {
        Log(LogLevel::Error, fmt::format("The game was not saved. {}", failure.what()));
        return false;
    }

    // Reached only after the write succeeded. If the removal fails, the flag stays set and the
    // next save repeats it.
    if (_importedFileInPlace) {
        std::error_code error;
        fs::remove(PlainPath(), error);
        _importedFileInPlace = bool(error);
    }
    return true;
}

bool SaveFile::OverrideFromJson(std::string_view text) {
    // FillFromJson can throw after reading some members, so they are merged in a copy and assigned
    // only once the whole text was accepted.
    SavedState merged = *this;
    merged.FillFromJson(text);
    static_cast<SavedState&>(*this) = std::move(merged);
    // The cache would still hold a record that `levelData` has let go, and changes made through it
    // would not reach the file.
    _cachedLevelData.reset();
    OnAfterLoad();
    return SaveToDefaultPath();
}

LevelData& SaveFile::GetLevelData() {
    if (!_cachedLevelData) CreateCachedLevelData();
    return _cachedIsGrindLevel ? grindLevel : *_cachedLevelData;
}

void SaveFile::CreateCachedLevelData() {
    // With `level` 2 and one record in the list, RecordAt appends two defaults and returns the
    // last. This happens for the grind level too, although GetLevelData then answers with
    // `grindLevel`.
    _cachedLevelData = RecordAt(levelData, level);
    _cachedIsGrindLevel = isGrindLevel;
}

std::string SaveFile::GetLevelIndexAnalytics() const {
    return std::to_string(isGrindLevel ? kGrindLevelIndex : level + 1);
}

int SaveFile::GetProgress(std::string_view key) {
    return _progress().ValueOr(key, 0);
}

void SaveFile::AddProgress(const std::string& key) {
    ++_progress()[key];
}

void SaveFile::AddToPlayer(ResourceType type) {
    ++playerBackpack()[type];
}

void SaveFile::RemoveFromPlayer(ResourceType type) {
    CountDown(playerBackpack(), type);
}

void SaveFile::AddToWorker(const std::string& worker, ResourceType type) {
    ++workerBackpacks()[worker][type];
}

void SaveFile::RemoveFromWorker(const std::string& worker, ResourceType type) {
    auto* load = workerBackpacks().Find(worker);
    if (!load) return;
    CountDown(*load, type);
    // `load` points into the map, so it must not be used once its worker is removed.
    if (load->empty()) workerBackpacks().Remove(worker);
}

void SaveFile::AddToWarehouse(const std::string& id) {
    ++wareHouses()[id];
}

void SaveFile::RemoveFromWarehouse(const std::string& id) {
    CountDown(wareHouses(), id);
}

void SaveFile::ClearDailyMissions() {
    for (const auto& ranch : levelData) ranch->DailyMissionsData.clear();
    grindLevel.DailyMissionsData.clear();
}

std::string SaveFile::UpdateAnalyticsCounterAndReturnValue(const std::string& key) {
    return std::to_string(++analyticsCounters[key]);
}

std::vector<SystemLanguage> SaveFile::AvailableLanguages() {
    std::vector<SystemLanguage> languages = AllValues<SystemLanguage>();
    // Unknown means that no language is set, and OnAfterLoad turns it into English, so it is no
    // choice to offer.
    RemoveFirst(languages, SystemLanguage::Unknown);
    return languages;
}

bool SaveFile::ImportPlainFile() {
    if (IsAbsent(PlainPath())) return false;
    try {
        // A separate state, because a failed read leaves partial values that must not mix with
        // what LoadFromBase64 reads next.
        SavedState imported;
        imported.FillFromJson(platform::ReadFile(PlainPath()));
        static_cast<SavedState&>(*this) = std::move(imported);
        _importedFileInPlace = true;
    } catch (const std::runtime_error& failure) {
        KeepUnreadable(PlainPath(), failure.what());
    }
    return _importedFileInPlace;
}

bool SaveFile::LoadFromBase64() {
    if (IsAbsent(SavePath())) return false;
    try {
        // Fills this object directly, so what was read before a failure stays in the game even
        // though the answer is false.
        FillFromJson(Decode(platform::ReadFile(SavePath())));
        return true;
    } catch (const std::runtime_error& failure) {
        _unreadableFileInPlace = !KeepUnreadable(SavePath(), failure.what());
        return false;
    }
}

// Fills in only what is unset, so running it again after OverrideFromJson keeps a version and
// language that are already there.
void SaveFile::OnAfterLoad() {
    if (initialVersion.empty()) initialVersion = Shared<platform::Application>().version;
    if (lang == SystemLanguage::Unknown) lang = SystemLanguage::English;
}

}  // namespace core
