/*
 * Changes an animal from one registered state to another: the old state exits first, the record
 * takes the new name, and only then does the new state enter and do listeners hear of it.
 */
#include "animals/states/StateMachine.h"

#include "animals/herd/BaseAnimal.h"
#include "core/save/RanchRecords.h"
#include "engine/base/TypeName.h"

namespace animals {

std::string GetStateName(const std::type_info& state) {
    const std::string name = TypeName(state);
    // Without a colon rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    return name.substr(name.rfind(':') + 1);
}

void BaseState::Init(BaseAnimal& animal) {
    _animal = animal;
}

AnimalSaveData& BaseState::SaveData() const {
    return _animal->SaveData();
}

void StateMachine::RegisterStates(BaseAnimal& animal, const std::vector<BaseState*>& states) {
    _animal = animal;
    _states.clear();
    for (BaseState* state : states) {
        _states[GetStateName(typeid(*state))] = state;
        state->Init(animal);
    }
}

void StateMachine::SetState(std::string_view name) {
    const Handle<BaseState>* next = _states.Find(name);
    if (!next) return;

    // The view may point into text that Exit or the assignment below changes.
    const std::string entered(name);
    if (_currentState) _currentState->Exit();
    _currentState = *next;
    _animal->SaveData().State = entered;
    _currentState->Enter();
    _animal->ApplySize();
    _animal->OnStateChanged.Invoke(entered);
}

}  // namespace animals
