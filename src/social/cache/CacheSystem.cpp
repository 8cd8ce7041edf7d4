/*
 * Stores records as files in one folder and remembers the loaded or saved ones in a map. Each
 * operation checks the name, packs what the disk work needs into a `FileJob`, awaits the worker
 * thread, and changes the map only once the answer is back. `_deletions` ties `Delete` to saves
 * and loads under way: they note the name's count before waiting and give up their result if it
 * has moved. Sizes are those of the serialized bytes, and the budget is measured against loaded
 * items, not against the whole folder.
 */
#include "social/cache/CacheSystem.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/TypeName.h"
#include "engine/tasks/Tasks.h"
#include "platform/Files.h"
#include "social/common/SocialLogger.h"

namespace social {
namespace {

namespace fs = std::filesystem;
using engine::Tasks;

constexpr std::string_view kTag = "CacheSystem";

void Warn(std::string_view message) {
    SocialLogger::LogWarning(kTag, message);
}

/// False, with a warning, for a name that could lead out of the folder.
bool AcceptName(const std::string& name) {
    // The explicit length 3 keeps the null character in the set; without it the view would end
    // after the backslash.
    constexpr std::string_view kSeparators("/\\\0", 3);
    if (!name.empty() && name.find_first_of(kSeparators) == std::string::npos) return true;
    Warn("The name of a cached item must not be empty or hold a path separator.");
    return false;
}

std::optional<std::string> SerializeAndCheckForNull(const ICacheItem& item) {
    std::optional<std::string> bytes = item.SerializeAsset();
    if (!bytes) Warn(fmt::format("The serialization of the object: {} returned null.", engine::TypeName(typeid(item))));
    return bytes;
}

}  // namespace

/// All that the worker thread is told about the cache.
struct CacheSystemBase::FileJob {
    /// Answers the size of what it wrote.
    std::optional<std::int64_t> Write(const std::optional<std::string>& bytes, bool overwrite) const {
        const bool exists = fs::exists(path);
        if (exists && !overwrite) {
            Warn("The asset:" + name + " is already cached in disk but not loaded into memory. You should call Load");
            return std::nullopt;
        }
        // Null bytes end here. A replacement skips `Fits`, because `usedBytes` may already count
        // the file's old size.
        if (!bytes || (!exists && !Fits("cache", *bytes))) return std::nullopt;
        platform::WriteFileAtomically(path, *bytes, platform::FileAccess::OwnerOnly);
        return std::ssize(*bytes);
    }

    /// Empty when there is nothing to load.
    std::string Read() const {
        if (!fs::exists(path)) {
            Warn("The asset:" + name + " is not cached in disk.");
            return {};
        }
        std::string bytes = platform::ReadFile(path);
        return Fits("load", bytes) ? bytes : std::string();
    }

    // The limit itself is allowed: with 900 bytes used and a budget of 1000, an item of 100 passes
    // and one of 101 is refused.
    bool Fits(std::string_view action, const std::string& bytes) const {
        const std::int64_t needed = usedBytes + std::ssize(bytes);
        if (needed <= budgetBytes) return true;
        Warn(fmt::format("Can't {} {}. Max size reached: {} > {}", action, name, needed, budgetBytes));
        return false;
    }

    std::string name;
    fs::path path;
    // The sum at the moment the job was made; the worker never reads the map itself.
    std::int64_t usedBytes;
    std::int64_t budgetBytes;
};

CacheSystemBase::CacheSystemBase(Setup setup) : _setup(std::move(setup)) {
    // "json" becomes ".json". `ListNames` depends on the dot, since `path::extension()` returns it
    // too.
    if (!_setup.extension.starts_with('.')) _setup.extension = '.' + std::as_const(_setup.extension);
    fs::create_directories(_setup.folder);
}

fs::path CacheSystemBase::GetFinalPath(const std::string& name) const {
    // With ".json", "a.b.txt" gives "a.b.json". A name without a dot is kept whole, since `substr`
    // takes npos as "to the end".
    return _setup.folder / (name.substr(0, name.rfind('.')) + _setup.extension);
}

Task<bool> CacheSystemBase::IsOnDisk(std::string name) const {
    if (!AcceptName(name)) co_return false;
    const auto look = [path = GetFinalPath(name)] { return fs::exists(path); };
    co_return co_await Shared<Tasks>().RunOnWorker(look);
}

std::int64_t CacheSystemBase::CacheSizeInBytes() const {
    std::int64_t total = 0;
    for (const auto& [name, entry] : _loadedAssets) total += entry.SizeInBytes;
    return total;
}

std::string CacheSystemBase::ToString() const {
    return fmt::format("{} Extension: {} Path: {}", kTag, _setup.extension, _setup.folder.string());
}

void CacheSystemBase::TryToUnload(const std::string& name, bool deleteFile) {
    const CacheEntry* entry = _loadedAssets.Find(name);
    if (!entry) return;
    entry->CachedObject->UnloadAsset();
    // The entry must be gone before `Delete` runs: that calls back here, finds nothing and so goes
    // no deeper.
    _loadedAssets.Remove(name);
    if (deleteFile) Delete(name);
}

int CacheSystemBase::UnloadAll(bool deleteFiles) {
    // The loop walks a copy because `TryToUnload` removes from the map; the copy also keeps alive
    // the names passed by reference.
    const auto loaded = _loadedAssets;
    for (const auto& [name, entry] : loaded) TryToUnload(name, deleteFiles);
    return engine::Count(loaded);
}

void CacheSystemBase::Delete(const std::string& name) {
    if (!AcceptName(name)) return;
    TryToUnload(name, false);
    // Counted even when nothing was loaded, since a save or load of this name may be waiting for
    // the worker. The removal is queued behind that work, so a file just written goes too.
    ++_deletions[name];
    Shared<Tasks>().RunOnWorker([path = GetFinalPath(name)] {
        std::error_code error;
        // A file that does not exist is no error for this overload, so deleting a name that was
        // never saved stays silent.
        fs::remove(path, error);
        if (error) SocialLogger::LogError(kTag, fmt::format("Can't delete {}: {}", path.string(), error.message()));
    });
}

Task<bool> CacheSystemBase::CacheItem(Item item, std::string name, bool overwrite) {
    if (!AcceptName(name)) co_return false;
    if (!overwrite && IsCached(name)) {
        Warn("The cache already has an entry with the name: " + name +
             ". If you want to cache a different object with the same name, you should call Delete first. ");
        co_return false;
    }

    // Compared again after the wait. If `Delete` runs meanwhile, 0 has become 1 and the save
    // answers false.
    const int deletions = _deletions[name];
    try {
        const bool onWorker = _setup.serializationInOtherThread;
        // With `serializationInOtherThread` off, the item is converted here, before the wait.
        // Otherwise this stays empty and the job converts it on the worker, so the item must not
        // be changed until then.
        const std::optional<std::string> bytes = onWorker ? std::nullopt : SerializeAndCheckForNull(*item);
        const auto write = [job = JobFor(name), item, bytes, onWorker, overwrite] {
            return job.Write(onWorker ? SerializeAndCheckForNull(*item) : bytes, overwrite);
        };
        const std::optional<std::int64_t> size = co_await Shared<Tasks>().RunOnWorker(write);
        if (!size || deletions != _deletions[name]) co_return false;
        // Entered only after the file is written, so a failed save leaves the map as it was.
        _loadedAssets[name] = {item, *size};
        item->ItemSavedInCache(name);
        co_return true;
    } catch (const std::exception& failure) {
        SocialLogger::LogError(
            kTag, fmt::format("Exception in the cache system. Can't write asset: {} {}", name, failure.what()));
        co_return false;
    }
}

// Null stands for every refusal: a bad name, no file, no room, rejected bytes or a deletion
// meanwhile. Unlike `CacheItem` it catches nothing, so a failed read throws to the caller.
Task<CacheSystemBase::Item> CacheSystemBase::LoadItem(Item blank, std::string name) {
    if (name.empty()) {
        Warn("You are trying to load a null or empty file name.");
        co_return nullptr;
    }
    if (!AcceptName(name)) co_return nullptr;
    // On a hit the stored object is returned and `blank` is left unused.
    if (const CacheEntry* entry = _loadedAssets.Find(name)) co_return entry->CachedObject;

    const int deletions = _deletions[name];
    const bool onWorker = _setup.serializationInOtherThread;
    const auto read = [job = JobFor(name), blank, onWorker] {
        std::string bytes = job.Read();
        const bool rejected = onWorker && !bytes.empty() && !blank->DeserializeAsset(bytes);
        // Rejected bytes become an empty string, the same answer as for a missing file, so one
        // test after the wait covers both.
        return rejected ? std::string() : bytes;
    };
    const std::string bytes = co_await Shared<Tasks>().RunOnWorker(read);
    if (bytes.empty() || deletions != _deletions[name]) co_return nullptr;
    // Runs after the deletion test, so bytes of a deleted item are not even converted.
    if (!onWorker && !blank->DeserializeAsset(bytes)) co_return nullptr;
    _loadedAssets[name] = {blank, std::ssize(bytes)};
    co_return blank;
}

Task<std::vector<std::string>> CacheSystemBase::ListNames() const {
    // The setup is copied, so the worker does not need this object.
    const auto list = [setup = _setup] {
        std::vector<std::string> names;
        for (const fs::path& file : fs::directory_iterator(setup.folder)) {
            if (file.extension() == setup.extension) names.push_back(file.stem());
        }
        // Directory iteration has no specified order; sorting gives callers a stable one.
        std::sort(names.begin(), names.end());
        return names;
    };
    co_return co_await Shared<Tasks>().RunOnWorker(list);
}

std::vector<CacheSystemBase::Item> CacheSystemBase::LoadedItems() const {
    std::vector<Item> items;
    for (const auto& [name, entry] : _loadedAssets) items.push_back(entry.CachedObject);
    return items;
}

CacheSystemBase::FileJob CacheSystemBase::JobFor(const std::string& name) const {
    return {name, GetFinalPath(name), CacheSizeInBytes(), _setup.maxSizeInBytes};
}

}  // namespace social
