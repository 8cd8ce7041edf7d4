#pragma once

#include "animals/herd/BaseAnimal.h"

namespace animals {

class BlendShape;

class Cow final : public BaseAnimal {
public:
    using BaseAnimal::BaseAnimal;

    void BecomeLactation();
    void BecomeOld();
};

/// An animal that is raised to be sold, and led to the buyer from the saddle.
class SaleAnimal : public BaseAnimal {
public:
    using BaseAnimal::BaseAnimal;

    void BecomeWantsToSell();
    void FollowPlayer();

private:
    /// A game never starts on horseback, so nobody starts out following.
    void SetInitState() override;
};

class Horse final : public SaleAnimal {
public:
    using SaleAnimal::SaleAnimal;
};

class Buffalo final : public SaleAnimal {
public:
    using SaleAnimal::SaleAnimal;
};

class Donkey final : public SaleAnimal {
public:
    using SaleAnimal::SaleAnimal;
};

/// Raised for its meat; it lives as every animal does, and ends in the butchery.
class Pig final : public BaseAnimal {
public:
    using BaseAnimal::BaseAnimal;
};

/// Raised for its head, which the bears' butchery makes; it lives as every animal does, and eats fish.
class Bear final : public BaseAnimal {
public:
    using BaseAnimal::BaseAnimal;
};

/// Grows its fleece while it is grown, fed and not in lamb, and loses it bit by bit under the shears.
class Sheep final : public BaseAnimal {
public:
    struct Setup {
        BaseAnimal::Setup base;
        Handle<BlendShape> blendShape;  ///< With three forms: short, half and full wool.
        float timeToMaxWool = 10;
    };
    explicit Sheep(Setup setup) : BaseAnimal(std::move(setup.base)), _setup(std::move(setup)) {}

    void Init(AnimalsManager& manager, std::shared_ptr<AnimalSaveData> saveData, GameObject& idlePoint) override;
    bool CanShearing() const override;

private:
    void OnFrame() override;

    void UpdateWool();
    int FormOfWool() const;

    Setup _setup;
};

}  // namespace animals
