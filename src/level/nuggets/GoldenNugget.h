#pragma once

#include <memory>

#include "level/carrying/PhysicBackpackItem.h"

namespace core {
struct GoldenNuggetSaveData;
}

namespace level {

/// A nugget lying about the ranch. A touch sends it flying to the HUD's counter, where it is credited. Until it has
/// arrived it keeps a record in the save, so that it comes back where it lay.
class GoldenNugget final : public Component {
public:
    struct Setup {
        Handle<PhysicBackpackItem> item;
        Curve pickUpCurve{{{0, 0, 0, 0.2f}, {0.6f, 1, 3.2f, 0}}};  ///< The share of the way, by seconds; must reach 1.
        float endPickUpSize = 0.25f;
        float savePeriod = 2;
    };

    explicit GoldenNugget(Setup setup) : _setup(std::move(setup)) {}

    PhysicBackpackItem& Item() const { return *_setup.item; }

    /// Makes its record. A nugget that has none by its first frame does so by itself.
    void Construct(bool fromMine);
    /// Adopts a saved one.
    void Construct(std::shared_ptr<GoldenNuggetSaveData> saveData);

    /// For whoever throws it, until it has landed. Enabling picks it up if the player is already there.
    void DisablePickUp() { _pickUpEnabled = false; }
    void EnablePickUp();
    bool CanPickUp() const { return _pickUpEnabled && _playerInRange; }
    void TryPickUp();

    void PickUp();
    /// Lets its record go: it will not come back.
    void DisableSaving();
    void RemoveCollider() { Item().RemoveColliders(); }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void SavePosition();
    void Vanish();
    Routine FlyToCounter();

    Setup _setup;
    std::shared_ptr<GoldenNuggetSaveData> _saveData;
    double _lastSaveTime = 0;
    bool _playerInRange = false;
    bool _pickUpEnabled = true;
    bool _saveDataEnabled = true;
    bool _flying = false;
};

/// Puts the ranch's saved nuggets back where they lay.
class GoldenNuggetLoader final : public Component {
public:
    explicit GoldenNuggetLoader(Prefab nuggetTemplate) : _goldenNuggetTemplate(std::move(nuggetTemplate)) {}

private:
    void OnCreated() override;

    Prefab _goldenNuggetTemplate;
};

}  // namespace level
