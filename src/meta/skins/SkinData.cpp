/*
 * Loads the skin catalogues from `skins.yaml` and looks after the owned names in the save. The
 * five target lists are read first, because a pack only points at skins that those lists already
 * hold. Ownership goes by name alone, so skins and packs share one list in the save.
 */
#include "meta/skins/SkinData.h"

#include <algorithm>

#include "core/save/SaveFile.h"
#include "engine/content/Content.h"

namespace meta {
namespace {

template <class T>
T& ReadSkin(const ContentNode& entry, SkinsHolder& holder) {
    auto skin = std::make_unique<T>();
    entry.Required("name", skin->Name);
    entry.Required("look", skin->Look);
    entry.Optional("key", skin->Progress);
    entry.Optional("shop", skin->UseInShop);
    // Looked up before the skin is added, or it would find itself. Only this holder is searched,
    // so a hero's and a horse's skin may have the same name.
    if (holder.GetSkinByName(skin->Name)) entry.Fail("a second skin named \"" + skin->Name + "\"");
    // The reference outlives the move below: only the pointer changes hands, and the skin stays
    // where it is on the heap.
    T& read = *skin;
    holder.Add(std::move(skin));
    return read;
}

template <class T>
void ReadList(const ContentNode& file, std::string_view key, SkinsHolder& holder) {
    for (const ContentNode& entry : file.Items(key)) {
        T& skin = ReadSkin<T>(entry, holder);
        // Read before `RejectUnreadKeys`, so that these two keys are accepted for the hero's skins
        // and for no others.
        if constexpr (std::is_same_v<T, PlayerSkinData>) {
            entry.Optional("girl", skin.IsGirl);
            entry.Optional("animation", skin.SkinChangedAnimation);
        }
        entry.RejectUnreadKeys();
    }
    // `DefaultOf` takes the front of a list without a test, so an empty one must not pass.
    if (holder.Skins().empty()) file.Fail("expected at least one skin in \"" + std::string(key) + "\"");
}

template <class T>
const T* ReadMember(const ContentNode& pack, std::string_view key, const SkinsHolder& holder) {
    const auto name = pack[key].As<std::string>();
    const T* skin = holder.GetSkinByName<T>(name);
    if (!skin) pack[key].Fail("there is no skin \"" + name + "\" in \"" + std::string(key) + "\"");
    return skin;
}

}  // namespace

std::vector<const BaseSkinData*> DioramaSkinData::Skins() const {
    return {this, PlayerSkin, HorseSkin, TrolleySkin, WorkersSkin, PlayerHouseSkin};
}

const BaseSkinData* SkinsHolder::GetSkinByName(std::string_view skinName) const {
    const auto found = std::ranges::find(_skins, skinName, &BaseSkinData::Name);
    return found == _skins.end() ? nullptr : found->get();
}

SkinCatalogues::SkinCatalogues() {
    const ContentNode file = Shared<Content>().Load("skins.yaml");
    ReadList<PlayerSkinData>(file, "hero", Hero);
    ReadList<HorseSkinData>(file, "horse", Horse);
    ReadList<TrolleySkinData>(file, "trolley", Trolley);
    ReadList<WorkersSkinData>(file, "workers", Workers);
    ReadList<PlayerHouseSkinData>(file, "house", House);
    for (const ContentNode& entry : file.Items("packs")) {
        auto pack = std::make_unique<DioramaSkinData>();
        entry.Required("name", pack->Name);
        pack->Look = pack->Name;
        pack->PlayerSkin = ReadMember<PlayerSkinData>(entry, "hero", Hero);
        pack->HorseSkin = ReadMember<HorseSkinData>(entry, "horse", Horse);
        pack->TrolleySkin = ReadMember<TrolleySkinData>(entry, "trolley", Trolley);
        pack->WorkersSkin = ReadMember<WorkersSkinData>(entry, "workers", Workers);
        pack->PlayerHouseSkin = ReadMember<PlayerHouseSkinData>(entry, "house", House);
        // The raw pointer stays good after the move below, since `Packs` then owns the same
        // object.
        if (entry.Or("byDefault", false)) OpenedByDefault.push_back(pack.get());
        entry.RejectUnreadKeys();
        Packs.Add(std::move(pack));
    }
    file.RejectUnreadKeys();
}

bool IsSkinOwned(std::string_view skinName) {
    return std::ranges::find(SaveFile::Instance().boughtSkins, skinName) != SaveFile::Instance().boughtSkins.end();
}

// Changes the save in memory only; writing it out is left to the caller.
void OwnSkin(const std::string& skinName) {
    if (!IsSkinOwned(skinName)) SaveFile::Instance().boughtSkins.push_back(skinName);
}

}  // namespace meta
