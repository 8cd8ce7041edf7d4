#pragma once

#include <typeinfo>

#include "core/Game.h"

namespace core {
struct AnimalSaveData;
}
namespace level {
class IInteractor;
}

namespace animals {

class BaseAnimal;

/// A state's class name without its namespace, which is how saves know it: "IdleState".
std::string GetStateName(const std::type_info& state);

template <class State>
const std::string& GetStateName() {
    static const std::string name = GetStateName(typeid(State));
    return name;
}

/// One stage of an animal's life. An animal carries a component for each stage that it can be in.
class BaseState : public Component {
public:
    void Init(BaseAnimal& animal);

    virtual void Enter() {}
    virtual void Exit() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    /// Somebody has stood at the animal until its bar was full.
    virtual void OnInteractionComplete(level::IInteractor& /*interactor*/) {}

protected:
    BaseAnimal& Animal() const { return *_animal; }
    AnimalSaveData& SaveData() const;

private:
    Handle<BaseAnimal> _animal;
};

/// Keeps an animal in one of its states, and that state's name in its record. Asking for a state that the animal does
/// not have changes nothing.
class StateMachine {
public:
    void RegisterStates(BaseAnimal& animal, const std::vector<BaseState*>& states);

    void SetState(std::string_view name);
    template <class State>
    void SetState() {
        SetState(GetStateName<State>());
    }

    /// None when the saved state was unknown.
    BaseState* CurrentState() const { return _currentState.Get(); }

private:
    Handle<BaseAnimal> _animal;
    OrderedMap<std::string, Handle<BaseState>> _states;
    Handle<BaseState> _currentState;
};

}  // namespace animals
