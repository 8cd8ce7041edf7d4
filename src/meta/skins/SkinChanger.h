#pragma once

#include "core/references/BaseRefSO.h"
#include "core/save/SaveFile.h"
#include "meta/skins/SkinData.h"

namespace meta {

/// Owns the worn skin of one target, kept in the save under its name.
class ISkinChanger {
public:
    virtual ~ISkinChanger() = default;

    virtual std::string GetSavedSkinName() const = 0;
    /// What its target shows: the skin tried on, or else the saved one.
    std::string WornSkinName() const { return _preview.empty() ? GetSavedSkinName() : _preview; }
    /// Shows it on the target without saving it, as the skins shop does with one not owned; an empty name, or the
    /// saved one, ends the preview. The save never holds a skin only tried on.
    void Preview(const std::string& skinName) {
        _preview = skinName == GetSavedSkinName() ? std::string() : skinName;
        SkinChanged.Invoke();
    }
    bool IsPreviewing() const { return !_preview.empty(); }

    /// After every change, also to the name already worn.
    Event<> SkinChanged;

protected:
    std::string _preview;
};

/// Puts skins of one kind on a target on request, without asking whether the player owns them: the skins shop tries
/// them on that way. When its scene starts it puts the default back on a target that wears a skin not owned.
template <class T>
class SkinChanger : public Component, public ISkinChanger {
public:
    struct Setup {
        const T* defaultSkin = nullptr;
    };

    explicit SkinChanger(Setup setup) : _setup(setup) {}

    /// Wears it, saves the game and raises `SkinChanged`; a preview ends.
    void Change(const std::string& skinName) {
        _preview.clear();
        SetSavedSkinName(skinName);
        SaveFile::Instance().SaveToDefaultPath();
        SkinChanged.Invoke();
    }
    const T& DefaultSkin() const { return *_setup.defaultSkin; }

protected:
    virtual void SetSavedSkinName(const std::string& newName) = 0;

private:
    /// Before any model looks at the saved name. Nothing is raised or saved.
    void OnCreated() override {
        const std::string saved = GetSavedSkinName();
        if (!saved.empty() && IsSkinOwned(saved)) return;
        SetSavedSkinName(_setup.defaultSkin->Name);
        OwnSkin(_setup.defaultSkin->Name);
    }

    Setup _setup;
};

class HorseSkinChanger final : public SkinChanger<HorseSkinData> {
public:
    using SkinChanger::SkinChanger;
    std::string GetSavedSkinName() const override { return SaveFile::Instance().horseSkin; }

private:
    void SetSavedSkinName(const std::string& newName) override { SaveFile::Instance().horseSkin = newName; }
};
using HorseSkinChangerRefSO = BaseRefSO<HorseSkinChanger>;
using HorseSkinChangerRefSetter = BaseRefSetter<HorseSkinChanger>;

class TrolleySkinChanger final : public SkinChanger<TrolleySkinData> {
public:
    using SkinChanger::SkinChanger;
    std::string GetSavedSkinName() const override { return SaveFile::Instance().trolleySkin; }

private:
    void SetSavedSkinName(const std::string& newName) override { SaveFile::Instance().trolleySkin = newName; }
};
using TrolleySkinChangerRefSO = BaseRefSO<TrolleySkinChanger>;
using TrolleySkinChangerRefSetter = BaseRefSetter<TrolleySkinChanger>;

class WorkerSkinChanger final : public SkinChanger<WorkersSkinData> {
public:
    using SkinChanger::SkinChanger;
    std::string GetSavedSkinName() const override { return SaveFile::Instance().workersSkin; }

private:
    void SetSavedSkinName(const std::string& newName) override { SaveFile::Instance().workersSkin = newName; }
};
using WorkerSkinChangerRefSO = BaseRefSO<WorkerSkinChanger>;
using WorkerSkinChangerRefSetter = BaseRefSetter<WorkerSkinChanger>;

class PlayerHouseSkinChanger final : public SkinChanger<PlayerHouseSkinData> {
public:
    using SkinChanger::SkinChanger;
    std::string GetSavedSkinName() const override { return SaveFile::Instance().playerHouseSkin; }

private:
    void SetSavedSkinName(const std::string& newName) override { SaveFile::Instance().playerHouseSkin = newName; }
};
using PlayerHouseSkinChangerRefSO = BaseRefSO<PlayerHouseSkinChanger>;
using PlayerHouseSkinChangerRefSetter = BaseRefSetter<PlayerHouseSkinChanger>;

}  // namespace meta
