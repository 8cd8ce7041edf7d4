#pragma once

#include "level/zones/FactoryZones.h"

namespace economy {

class ResourceStorage;

/// The storage's way in, which is for workers only.
class StorageDrop final : public level::FactoryDrop {
public:
    using FactoryDrop::FactoryDrop;

private:
    void Move(ConsumerData& data) override;
};

/// Its way out: a carrier is handed one mix after another until the stack is full.
class StorageTake final : public level::FactoryTake {
public:
    explicit StorageTake(ResourceStorage& storage);

private:
    void Move(ConsumerData& data) override;

    Handle<ResourceStorage> _resourceStorage;
    std::vector<ResourceType> _toGive;  ///< What is left of the mix.
};

}  // namespace economy
