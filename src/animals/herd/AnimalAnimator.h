#pragma once

#include "core/Game.h"

namespace engine {
class Animator;
}

namespace animals {

/// An animal's body, and what it is seen doing. It has a young figure and a grown one, and shows one at a time.
class AnimalAnimator final : public Component {
public:
    struct Setup {
        Handle<Animator> young;
        Handle<Animator> adult;
        bool randomIdleOffset = true;  ///< Keeps a herd out of step.
    };
    explicit AnimalAnimator(Setup setup) : _setup(std::move(setup)) {}

    void SetGrown(bool grown);

    void SetSpeed(float speed) { Set("Speed", speed); }
    void SetIdleOffset(float offset) { Set("IdleOffset", offset); }
    void SetAsPregnant(bool pregnant) { Set("Pregnant", pregnant); }
    void SetAsBornChild(bool born) { Set("ChildBorn", born); }
    void SetEat(bool eating) { Set("Eat", eating); }
    void SetBirthProcess(bool givingBirth) { Set("BirthProcess", givingBirth); }
    void SetLactationProgress(bool milked) { Set("Lactation", milked); }
    void SetShearingProgress(bool sheared) { Set("Shearing", sheared); }

private:
    void OnEnabled() override;
    void Set(std::string_view parameter, float value);

    Setup _setup;
};

}  // namespace animals
