#pragma once

#include "core/Game.h"
#include "core/kinds/ResourceType.h"

namespace core {
class StorageItemUI;
struct StorageItem;
}  // namespace core

namespace economy {

class ResourceStorage;

/// The stock list over the storage: a row for each kind that it holds, or a word that it is empty.
class ResourceStorageUI final : public Component {
public:
    struct Setup {
        Handle<ResourceStorage> storage;
        Prefab rowTemplate;  ///< With a `StorageItemUI`.
        Handle<GameObject> holder;
        Handle<GameObject> empty;
    };

    explicit ResourceStorageUI(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override;
    void OnFirstFrame() override { ShowAll(); }

    void ShowAll();
    void AddOrModify(const StorageItem& entry);
    void ShowIfEmpty();

    Setup _setup;
    OrderedMap<ResourceType, Handle<StorageItemUI>> _rows;
};

}  // namespace economy
