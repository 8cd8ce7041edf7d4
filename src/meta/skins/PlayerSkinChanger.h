#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/ModelRenderer.h"
#include "meta/skins/SkinData.h"

namespace meta {

/// Dresses the hero. Whenever a ranch starts he puts on the skin he wore, or his first one if that is not his.
class PlayerSkinChanger final : public Component {
public:
    /// One of his looks: the model his figure shows in it. Every look has the same parts.
    struct Skin {
        const PlayerSkinData* Data = nullptr;
        ModelRef Visual;
    };
    struct Setup {
        std::vector<Skin> skins;  ///< At least one; the first is his default.
        Handle<ModelRenderer> model;
        Handle<Animator> animator;
    };

    explicit PlayerSkinChanger(Setup setup) : _setup(std::move(setup)) {}

    /// Wears it and saves the game, without asking whether the player owns it. A name that none of his looks has is
    /// saved, and he keeps his default look.
    void Change(const std::string& skinName);
    /// Changes only to one of his own looks; the name of the horse's or a pack's does nothing.
    void TryWear(const std::string& skinName);
    /// Shows him in it without saving it, as the skins shop does with one not owned; an empty name, or the saved one,
    /// ends the preview. The save never holds a skin only tried on.
    void Preview(const std::string& skinName);
    /// The skin he shows: the one tried on, or else the saved one.
    std::string WornSkinName() const;
    bool IsPreviewing() const { return !_preview.empty(); }
    bool IsGirl() const;
    const std::vector<Skin>& GetSkins() const { return _setup.skins; }

    Event<> OnSkinChanged;

private:
    void OnCreated() override;
    void OnEnabled() override;

    const Skin* Find(std::string_view skinName) const;
    void Show(const std::string& skinName);

    Setup _setup;
    const Skin* _currentSkin = nullptr;
    std::string _preview;
};

/// Shows the hero's skin on a second figure of him, such as the rider on the map: the one he wears, also while he only
/// tries it on.
class PlayerSkinPreview final : public Component {
public:
    struct Setup {
        std::vector<PlayerSkinChanger::Skin> skins;
        Handle<ModelRenderer> model;
    };

    explicit PlayerSkinPreview(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnFirstFrame() override { StartRoutine(Follow()); }

    Routine Follow();
    void OnSkinChanged();
    void Show(std::string_view skinName);

    Setup _setup;
};

/// Makes the packs that every player starts with his, and their skins with them, then goes.
class DefaultDioramaSkinOpener final : public Component {
public:
    struct Setup {
        std::vector<const DioramaSkinData*> openedByDefault;
    };

    explicit DefaultDioramaSkinOpener(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override;

    Setup _setup;
};

}  // namespace meta
