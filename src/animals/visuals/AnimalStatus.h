#pragma once

#include "core/Game.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
class ModelRenderer;
}  // namespace engine

namespace animals {

class AnimalsManager;
class BaseAnimal;

/// The bubble over an animal that shows what it wants.
class AnimalStatus final : public Component {
public:
    struct Setup {
        Handle<BaseAnimal> animal;
        Handle<GameObject> sign;  ///< Which holds the bubble, and stands over the animal's feet.
        Handle<GameObject> bubble;
        Handle<Image> icon;
        OrderedMap<std::string, Sprite> statuses;  ///< By state name. Other states have no bubble.
        /// The young and the grown body, of which one shows: the bubble's tip stands `gap` over it as its animator
        /// poses it, but no higher than `highest`, which is where it stands over a grown animal, so that a newborn's
        /// does not float above her.
        std::vector<Handle<ModelRenderer>> figures;
        float gap = 0.3f;
        float highest = 2.1f;
    };
    explicit AnimalStatus(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override;
    void OnFrame() override;

    void OnStateChanged(const std::string& state);
    void Forget();
    void Refresh();
    void PopUp();

    Setup _setup;
    bool _wants = false;  ///< Its state has a bubble.
    bool _isShown = false;
};

/// The sign that shows while an animal of a yard is waiting to be sold.
class SellStateStatus final : public Component {
public:
    struct Setup {
        Handle<GameObject> image;
        Handle<AnimalsManager> manager;
        float updateRate = 1;  ///< Seconds between two looks at the herd.
    };
    explicit SellStateStatus(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override;
    void OnFrame() override;

    Setup _setup;
    float _untilCheck = 0;
    bool _isShown = false;
};

}  // namespace animals
