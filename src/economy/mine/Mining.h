#pragma once

#include "core/Game.h"
#include "core/kinds/ResourceType.h"

namespace economy {

class IMinable;

/// Whoever swings a pickaxe at the mine's walls, as a wall sees him while he stands in front of it.
class IMiner {
public:
    virtual ~IMiner() = default;

    virtual bool CanMine() const = 0;
    virtual void OnStartMine(IMinable& minable) = 0;
    virtual void OnEndMine() = 0;
    virtual bool Mining() const = 0;
    virtual float MiningDamage() const = 0;
    /// Each frame that he stands at the wall and neither mines nor can.
    virtual void OnStayingInRange() = 0;
    /// Ore that his blows have freed and that now lies on the ground.
    virtual void OnResourceExtracted(ResourceType type, int amount) = 0;
};

/// A wall of the mine, as a miner sees it.
class IMinable {
public:
    virtual ~IMinable() = default;

    /// One blow of the pickaxe.
    virtual void OnMine(IMiner& miner, bool useHaptic) = 0;
    /// What a miner faces: the piece that the next blow strikes.
    virtual const GameObject& LookAtTransform() const = 0;
};

}  // namespace economy
