#pragma once

#include "progression/guides/DirectionalArrow.h"

namespace engine {
class Image;
class ParticleEffect;
class Text;
}  // namespace engine

namespace progression {

struct TutorialInfo;

/// The HUD panel that says what the current tutorial step asks for.
class TutorialDescription final : public Component {
public:
    struct Setup {
        Handle<Text> description;
        Handle<Image> icon;
        Handle<GameObject> iconBox;
        Handle<GameObject> counterGm;
        Handle<Text> counter;
        Handle<Image> counterFillBar;
        std::vector<Handle<GameObject>> checkpoints;  ///< Each has two children: the open look, then the done look.
        Handle<ParticleEffect> completePs;
    };

    explicit TutorialDescription(Setup setup) : _setup(std::move(setup)) {}
    /// It shows every step in turn.
    const Text* DescriptionLabel() const { return _setup.description.Get(); }

    /// Shows the step's place again.
    void OnClick();

private:
    void OnCreated() override;

    void OnStepChanged(const std::string& stepName);
    void ShowStep();
    void ShowDescription();
    void ShowCounter();
    void ShowCheckpoints();

    Setup _setup;
    const TutorialInfo* _info = nullptr;
};

/// Points to the pointer of the running tutorial step.
class TutorialDirectionalArrow final : public DirectionalArrow {
public:
    using DirectionalArrow::DirectionalArrow;

    GameObject* Target() const override;

private:
    void OnCreated() override;

    std::string _stepName;
};

}  // namespace progression
