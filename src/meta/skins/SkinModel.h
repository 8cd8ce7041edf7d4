#pragma once

#include <algorithm>

#include "engine/render/ModelRenderer.h"
#include "meta/skins/SkinChanger.h"

namespace meta {

/// What one look puts on: each of these models shows the model given with it. All looks of a target share their
/// parts' names, so that whatever hangs on a part, or is hidden with it, stays as it is.
struct Wear {
    Handle<ModelRenderer> renderer;
    ModelRef model;
};

/// One wearable variant of a target.
template <class T>
struct Skin {
    const T* Data = nullptr;
    std::vector<Wear> Visual;
};

/// Shows on its models the skin that its changer says is worn, from the first frame and after every change. Any number
/// of models may follow one changer: every hired hand carries one of the workers' changer.
template <class TData, class TChanger>
class SkinModel : public Component {
public:
    struct Setup {
        /// The first is the default look.
        std::vector<Skin<TData>> skins;
    };

    explicit SkinModel(Setup setup) : _setup(std::move(setup)) {}

    /// None until the first frame.
    const Skin<TData>* CurrentSkin() const { return _current; }

protected:
    virtual void ChangeSkin(const Skin<TData>& skin) {
        _current = &skin;
        for (const Wear& wear : skin.Visual) {
            if (wear.renderer) wear.renderer->SetModel(wear.model);
        }
    }

private:
    void OnFirstFrame() override {
        Apply();
        if (Handle<TChanger> changer = Shared<BaseRefSO<TChanger>>().Instance()) {
            changer->SkinChanged.Subscribe(this, &SkinModel::Apply);
        }
    }

    void Apply() {
        const Handle<TChanger> changer = Shared<BaseRefSO<TChanger>>().Instance();
        if (!changer || _setup.skins.empty()) return;
        const std::string saved = changer->WornSkinName();
        if (_current && _current->Data->Name == saved) return;
        const auto found =
            std::ranges::find_if(_setup.skins, [&](const Skin<TData>& skin) { return skin.Data->Name == saved; });
        // A name that none of its looks has, such as one of a target of another kind, shows the default look.
        const Skin<TData>& chosen = found == _setup.skins.end() ? _setup.skins.front() : *found;
        if (&chosen != _current) ChangeSkin(chosen);
    }

    Setup _setup;
    const Skin<TData>* _current = nullptr;
};

class HorseSkinModel final : public SkinModel<HorseSkinData, HorseSkinChanger> {
public:
    using SkinModel::SkinModel;
};

class TrolleyModel final : public SkinModel<TrolleySkinData, TrolleySkinChanger> {
public:
    using SkinModel::SkinModel;
};

class PlayerHouseSkinModel final : public SkinModel<PlayerHouseSkinData, PlayerHouseSkinChanger> {
public:
    using SkinModel::SkinModel;
};

/// A hired hand's clothes: each look dresses him in his own trade's version of it.
class WorkerModel final : public SkinModel<WorkersSkinData, WorkerSkinChanger> {
public:
    using SkinModel::SkinModel;
};

}  // namespace meta
