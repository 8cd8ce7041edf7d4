#pragma once

#include "core/Game.h"

namespace core {

/// Where the one live `T` of the running scenes is found. A feature declares `using ShopRefSO = BaseRefSO<Shop>` beside
/// its component, and others read `Shared<ShopRefSO>().Instance()` from their first frame on. It reads as none before
/// its setter has run and after its scene is gone. `T` may be incomplete for whoever only needs its object.
template <class T>
class BaseRefSO {
public:
    Handle<T> Instance() const { return _instance; }
    /// The object that carries the instance.
    Handle<GameObject> Object() const { return _object; }
    bool IsOn(const GameObject& object) const { return _object == &object; }

    void SetComponent(T* component) {
        _instance = component;
        SetObject(component ? &component->Object() : nullptr);
    }
    /// Enough for those who only follow the object, such as zones and pickups.
    void SetObject(GameObject* object) { _object = object; }

private:
    Handle<T> _instance;
    Handle<GameObject> _object;
};

/// Fills the reference with the `T` on its own object, before any game component of the scene is created.
template <class T>
class BaseRefSetter : public Component {
private:
    int Rank() const override { return rank::kReferences; }
    void OnCreated() override { Shared<BaseRefSO<T>>().SetComponent(Object().template Find<T>()); }
};

}  // namespace core
