/*
 * Dresses the hero and a second figure that mirrors him, and hands out the skins of the default
 * packs. The hero wears the saved name or, during a preview, one held only in memory; both ways
 * end in Show, which sets model and animator and then raises OnSkinChanged. The second figure
 * waits for the player to exist, subscribes to that event and asks the hero which name he wears.
 * Each figure looks names up in its own list.
 */
#include "meta/skins/PlayerSkinChanger.h"

#include <algorithm>

#include "core/save/SaveFile.h"
#include "core/xp/XpUI.h"
#include "engine/animation/Animator.h"
#include "level/player/Player.h"
#include "level/player/PlayerRefSO.h"

namespace meta {
namespace {

constexpr std::string_view kSkinChangedTrigger = "SkinChanged";
constexpr std::string_view kIsGirlSkin = "IsGirlSkin";

template <class Row>
const Row* FindRow(const std::vector<Row>& rows, std::string_view skinName) {
    const auto found = std::ranges::find_if(rows, [&](const Row& row) { return row.Data->Name == skinName; });
    // Points into the vector, so it holds only while the rows stay where they are.
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace

void PlayerSkinChanger::Change(const std::string& skinName) {
    SaveFile& save = SaveFile::Instance();
    save.playerSkin = skinName;
    save.SaveToDefaultPath();
    // Cleared before Show, whose listeners ask for WornSkinName() and would otherwise still get
    // the skin tried on.
    _preview.clear();
    Show(skinName);
}

void PlayerSkinChanger::Preview(const std::string& skinName) {
    _preview = skinName == SaveFile::Instance().playerSkin ? std::string() : skinName;
    Show(WornSkinName());
}

std::string PlayerSkinChanger::WornSkinName() const {
    return _preview.empty() ? SaveFile::Instance().playerSkin : _preview;
}

void PlayerSkinChanger::Show(const std::string& skinName) {
    // Whatever he was asked to wear, he is never left without a figure.
    const Skin* row = Find(skinName);
    _currentSkin = row ? row : &_setup.skins.front();
    _setup.model->SetModel(_currentSkin->Visual);
    // IsGirl() reads the skin assigned above, so this cannot move up. It is set ahead of the
    // trigger, so the animation that starts finds the right value.
    _setup.animator->SetBool(kIsGirlSkin, IsGirl());
    const std::string& own = _currentSkin->Data->SkinChangedAnimation;
    // A skin that names its own animation uses that as the trigger in place of the common one.
    _setup.animator->SetTrigger(own.empty() ? kSkinChangedTrigger : std::string_view(own));
    if (Handle<XpUI> xp = Shared<XpUIRefSO>().Instance()) xp->ShowAvatar(IsGirl());
    OnSkinChanged.Invoke();
}

void PlayerSkinChanger::TryWear(const std::string& skinName) {
    if (Find(skinName)) Change(skinName);
}

bool PlayerSkinChanger::IsGirl() const {
    return _currentSkin && _currentSkin->Data->IsGirl;
}

void PlayerSkinChanger::OnCreated() {
    SaveFile& save = SaveFile::Instance();
    const std::string& first = _setup.skins.front().Data->Name;
    _currentSkin = &_setup.skins.front();
    // A save with no skin yet starts with the first one, both worn and owned.
    if (save.playerSkin.empty()) {
        save.playerSkin = first;
        OwnSkin(first);
    }
    // A copy, because Change assigns to the very string in the save.
    const std::string saved = save.playerSkin;
    // An unknown or unowned name falls back to the first skin, and Change writes that into the
    // save.
    Change(Find(saved) && IsSkinOwned(saved) ? saved : first);
}

void PlayerSkinChanger::OnEnabled() {
    _setup.animator->SetBool(kIsGirlSkin, IsGirl());
}

const PlayerSkinChanger::Skin* PlayerSkinChanger::Find(std::string_view skinName) const {
    return FindRow(_setup.skins, skinName);
}

Routine PlayerSkinPreview::Follow() {
    co_await Until([] { return bool(Shared<level::PlayerRefSO>().Instance()); });
    auto* hero = Shared<level::PlayerRefSO>().Instance()->Object().Find<PlayerSkinChanger>();
    if (!hero) co_return;
    hero->OnSkinChanged.Subscribe(this, &PlayerSkinPreview::OnSkinChanged);

    // The hero may have dressed before the subscription above, and that event is not repeated, so
    // his saved skin is shown once here.
    const std::string& saved = SaveFile::Instance().playerSkin;
    if (saved.empty()) co_return;
    Show(FindRow(_setup.skins, saved) && IsSkinOwned(saved) ? std::string_view(saved)
                                                            : std::string_view(_setup.skins.front().Data->Name));
}

void PlayerSkinPreview::OnSkinChanged() {
    const auto player = Shared<level::PlayerRefSO>().Instance();
    const auto* hero = player ? player->Object().Find<PlayerSkinChanger>() : nullptr;
    const std::string worn = hero ? hero->WornSkinName() : SaveFile::Instance().playerSkin;
    // A name missing from this figure's list leaves it in the model it has.
    if (FindRow(_setup.skins, worn)) Show(worn);
}

void PlayerSkinPreview::Show(std::string_view skinName) {
    if (const PlayerSkinChanger::Skin* row = FindRow(_setup.skins, skinName)) _setup.model->SetModel(row->Visual);
}

void DefaultDioramaSkinOpener::OnCreated() {
    // Owning the pack without its skins would take them off again as soon as the player tried another on.
    for (const DioramaSkinData* pack : _setup.openedByDefault) {
        for (const BaseSkinData* skin : pack->Skins()) OwnSkin(skin->Name);
    }
    // The component keeps no record of what it granted, so its object can go as soon as the loop
    // is done.
    Object().Destroy();
}

}  // namespace meta
