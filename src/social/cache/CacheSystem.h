#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <vector>

#include "engine/base/Containers.h"
#include "social/Social.h"
#include "social/cache/ICacheItem.h"

namespace social {

/// What every `CacheSystem` does, whatever it keeps.
class CacheSystemBase {
public:
    struct Setup {
        std::filesystem::path folder;
        std::string extension;
        bool serializationInOtherThread = true;
        std::int64_t maxSizeInBytes = std::numeric_limits<std::int32_t>::max();
    };

    explicit CacheSystemBase(Setup setup);

    /// The extension replaces whatever follows the name's last dot.
    std::filesystem::path GetFinalPath(const std::string& name) const;
    bool IsCached(const std::string& name) const { return _loadedAssets.Contains(name); }
    Task<bool> IsOnDisk(std::string name) const;

    int LoadedAssetsCount() const { return engine::Count(_loadedAssets); }
    std::int64_t CacheSizeInBytes() const;
    std::int64_t FreeSpace() const { return _setup.maxSizeInBytes - CacheSizeInBytes(); }
    std::string ToString() const;

    /// Does nothing for a name that was neither loaded nor saved in this run.
    void TryToUnload(const std::string& name, bool deleteFile);
    /// Answers how many items were unloaded.
    int UnloadAll(bool deleteFiles);
    /// Removes the item and its file, also when it was never loaded or is still being written.
    void Delete(const std::string& name);

protected:
    using Item = std::shared_ptr<ICacheItem>;

    Task<bool> CacheItem(Item item, std::string name, bool overwrite);
    Task<Item> LoadItem(Item blank, std::string name);
    Task<std::vector<std::string>> ListNames() const;
    std::vector<Item> LoadedItems() const;

private:
    struct CacheEntry {
        Item CachedObject;
        std::int64_t SizeInBytes = 0;
    };
    struct FileJob;

    FileJob JobFor(const std::string& name) const;

    Setup _setup;
    engine::OrderedMap<std::string, CacheEntry> _loadedAssets;
    /// How often each name was deleted, so that a read or write under way cannot bring its item back.
    engine::OrderedMap<std::string, int> _deletions;
};

/// Keeps records of one kind between runs, one file each, and remembers those loaded or saved. Files are read,
/// replaced whole and deleted on the worker thread, in the order asked for, and only their owner can read them. Items
/// go in and come out as copies. Refusals are logged and answered, not thrown.
template <class T>
class CacheSystem final : public CacheSystemBase {
public:
    using CacheSystemBase::CacheSystemBase;

    Task<bool> Cache(T item, std::string name, bool overwrite) {
        return CacheItem(std::make_shared<T>(std::move(item)), std::move(name), overwrite);
    }

    Task<std::optional<T>> Load(std::string name) { return Load(T(), std::move(name)); }

    /// Fills `blank` from the file. Throws when the file is there but cannot be read.
    Task<std::optional<T>> Load(T blank, std::string name) {
        const Item item = co_await LoadItem(std::make_shared<T>(std::move(blank)), name);
        if (!item) co_return std::nullopt;
        co_return static_cast<const T&>(*item);
    }

    Task<std::vector<T>> LoadAll() {
        const std::vector<std::string> names = co_await ListNames();
        for (const std::string& name : names) co_await Load(name);
        std::vector<T> items;
        for (const Item& item : LoadedItems()) items.push_back(static_cast<const T&>(*item));
        co_return items;
    }
};

}  // namespace social
