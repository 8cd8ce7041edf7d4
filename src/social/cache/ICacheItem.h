#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace social {

/// A record that a `CacheSystem` can keep in a file. The conversions may run on the worker thread.
class ICacheItem {
public:
    virtual ~ICacheItem() = default;

    /// None when it cannot be written.
    virtual std::optional<std::string> SerializeAsset() const = 0;
    virtual void ItemSavedInCache(const std::string& /*name*/) {}
    /// False rejects the bytes.
    virtual bool DeserializeAsset(std::string_view bytes) = 0;
    virtual void UnloadAsset() {}
};

}  // namespace social
