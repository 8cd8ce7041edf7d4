/*
 * Turns badges landing on parts into saved progress through an ordered list of dioramas.
 * `Construct` must run before `Init`, which reads the save and puts each diorama into its closed,
 * finished or in-progress state. A part that fills up then tells its diorama, which advances the
 * saved part; after the last part the diorama tells the holder, which grants the reward and opens
 * the next one in the save. Apart from this chain, an opener keeps the house hidden until its
 * conditions are met.
 */
#include "meta/dioramas/Dioramas.h"

#include "ads/rewards/RewardController.h"
#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"

namespace meta {
namespace {

constexpr float kFillSeconds = 0.1f;
/// A part not started yet: pale, as drawn on paper.
constexpr engine::Material kUnbuilt = {.paint = Rgb(0xE9DDC4).WithAlpha(0.85f), .opacity = 0.55f};

}  // namespace

// Parts

void DioramaPart::Measure() {
    // The heights are taken once, in world space, so a part moved up or down afterwards would fill
    // between the old ones.
    if (_measured) return;
    Bounds all;
    for (const Handle<ModelRenderer>& renderer : _setup.renderers) {
        if (renderer) all.Include(renderer->WorldBounds());
    }
    if (!all.IsEmpty()) _heights = {all.min.y, all.max.y};
    _measured = true;
}

// For a part standing from y = 2 to 6, a share of 0.5 reveals up to 3.99 and a share of 0 up to
// 1.99, just below its foot. At 1 the height is 7 and the reveal is switched off.
void DioramaPart::ApplyHeight(float share) {
    _shown = share;
    Measure();
    // A little past either end, so that nothing of the sketch is left once the part is built.
    const float height = share >= 1 ? _heights.y + 1 : _heights.x + (_heights.y - _heights.x) * share - 0.01f;
    for (const Handle<ModelRenderer>& renderer : _setup.renderers) {
        if (!renderer) continue;
        engine::Material material = renderer->Material();
        // An opacity below 1 is how the sketch from `Close` is told apart; it gives way to a
        // default material, while an opaque one keeps its other settings.
        if (material.opacity < 1) material = {};
        material.reveals = share < 1;
        material.revealHeight = height;
        renderer->SetMaterial(material);
    }
}

void DioramaPart::Fill(bool tweened) {
    const float target = Progress();
    _fill = {};
    if (!tweened) return ApplyHeight(target);
    // Starts from the share drawn now, so a badge that lands during a fill carries on from there
    // without a jump.
    _fill = Tween::Value<float>(Object(), _shown, target, kFillSeconds, [this](float share) { ApplyHeight(share); });
}

void DioramaPart::Close() {
    _badgesUsed = 0;
    _fill = {};
    _shown = 0;
    for (const Handle<ModelRenderer>& renderer : _setup.renderers) {
        if (renderer) renderer->SetMaterial(kUnbuilt);
    }
    if (_setup.finishedEffect) _setup.finishedEffect->SetActive(false);
}

// Sets the state without raising `Finished`, so restoring a save does not advance progress or
// grant a reward again.
void DioramaPart::SetBadgesUsed(int count) {
    _badgesUsed = std::clamp(count, 0, _price);
    Fill(false);
    if (_setup.finishedEffect) _setup.finishedEffect->SetActive(_badgesUsed >= _price);
}

void DioramaPart::Finish() {
    SetBadgesUsed(_price);
}

void DioramaPart::AddBadges(int amount) {
    // A full part takes no more, which keeps `Finished` to one call. Badges beyond the price are
    // lost: with 8 of 10 used, landing 5 gives 10.
    if (_badgesUsed >= _price || amount <= 0) return;
    // The first badge replaces the sketch at once, before the tween begins.
    if (_badgesUsed == 0) ApplyHeight(0);
    const bool finishes = _badgesUsed + amount >= _price;
    _badgesUsed = std::min(_price, _badgesUsed + amount);
    Fill(true);
    if (!finishes) return;
    if (_setup.finishedEffect) {
        _setup.finishedEffect->SetActive(true);
        DoPopUp(*_setup.finishedEffect);
    }
    Finished.Invoke();
}

// The middle of the renderers' joint bounds, measured anew on each call, or the object's own
// position when there are none.
Vec3 DioramaPart::SheriffBadgesInputPoint() const {
    Bounds all;
    for (const Handle<ModelRenderer>& renderer : _setup.renderers) {
        if (renderer) all.Include(renderer->WorldBounds());
    }
    return all.IsEmpty() ? Object().Position() : (all.min + all.max) * 0.5f;
}

// One diorama

void Diorama::Construct(DioramaSaveData& saveData, int index) {
    _saveData = &saveData;
    _index = index;
    // `GetProgress` divides by the number of parts and `InitInProgress` clamps to the last one, so
    // both rely on the list not being empty.
    if (_setup.parts.empty() || _setup.parts.size() != _setup.settings.PartsSettings.size()) {
        throw std::invalid_argument("A diorama needs a price for each of its parts, and at least one part");
    }
    for (std::size_t j = 0; j < _setup.parts.size(); ++j) _setup.parts[j]->Init(_setup.settings.PartsSettings[j]);
}

void Diorama::InitClosed() {
    for (const Handle<DioramaPart>& part : _setup.parts) {
        part->Close();
        part->Finished.Subscribe(this, &Diorama::OnPartFinished);
    }
}

void Diorama::InitFinished() {
    // No subscription here: these parts are full and have nothing more to report.
    for (const Handle<DioramaPart>& part : _setup.parts) part->Finish();
}

void Diorama::InitInProgress() {
    const int current = std::clamp(_saveData->CurrentOpenedParts, 0, Count(_setup.parts) - 1);
    // With four parts, two opened and 3 badges used, parts 0 and 1 are finished, part 2 shows 3
    // badges and part 3 is a sketch.
    for (int j = 0; j < Count(_setup.parts); ++j) {
        DioramaPart& part = *_setup.parts[j];
        part.Finished.Subscribe(this, &Diorama::OnPartFinished);
        if (j < current) {
            part.Finish();
        } else if (j == current && _saveData->CurrentBadgesUsed > 0) {
            part.SetBadgesUsed(_saveData->CurrentBadgesUsed);
        } else {
            part.Close();  // Not started yet.
        }
    }
}

float Diorama::GetProgress() const {
    float sum = 0;
    for (const Handle<DioramaPart>& part : _setup.parts) sum += part->Progress();
    return sum / float(_setup.parts.size());
}

DioramaPart* Diorama::CurrentPart() const {
    for (const Handle<DioramaPart>& part : _setup.parts) {
        if (part->ActualPrice() > 0) return part.Get();
    }
    return nullptr;
}

void Diorama::OnPartFinished() {
    // The saved count belongs to the part being built, so the next part starts from zero.
    _saveData->CurrentBadgesUsed = 0;
    if (_saveData->CurrentOpenedParts + 1 < Count(_setup.parts)) {
        ++_saveData->CurrentOpenedParts;
    } else {
        // The saved part stays at the last index here; the holder sets it back to zero.
        Finished.Invoke(_index);
    }
}

// The list

void DioramasHolder::Construct(DioramaSaveData& saveData) {
    if (_setup.dioramas.empty()) throw std::invalid_argument("The diorama house needs a diorama");
    _saveData = &saveData;
    for (int i = 0; i < Count(_setup.dioramas); ++i) _setup.dioramas[i]->Construct(saveData, i);
}

void DioramasHolder::Init() {
    const int opened = _saveData->OpenedDioramas;
    for (int i = 0; i < Count(_setup.dioramas); ++i) {
        Diorama& diorama = *_setup.dioramas[i];
        diorama.Finished.Subscribe(this, &DioramasHolder::OnDioramaFinished);
        if (i > opened) {
            diorama.InitClosed();
        } else if (i < opened) {
            diorama.InitFinished();
        } else {
            diorama.InitInProgress();
        }
    }
    // Once all are finished, `opened` equals the number of dioramas: with three of three, index 2
    // stays on show, and `IsCurrentDioramaActive` is false.
    _currentIndex = std::min(opened, Count(_setup.dioramas) - 1);
}

bool DioramasHolder::IsCurrentDioramaActive() const {
    return _currentIndex == _saveData->OpenedDioramas;
}

bool DioramasHolder::IsCurrentDioramaFinished() const {
    return CurrentDiorama().GetProgress() >= 1 - 1e-6f;
}

void DioramasHolder::SelectPreviousDiorama() {
    if (HasPreviousDiorama()) --_currentIndex;
}

void DioramasHolder::SelectNextDiorama() {
    if (!HasNextDiorama()) return;
    if (_saveData->OpenedDioramas > 0) _saveData->SkinsTutorialCompleted = true;
    ++_currentIndex;
}

void DioramasHolder::OnDioramaFinished(int index) {
    if (index != _currentIndex) return;
    _saveData->SkinsTabNewPin = true;
    _saveData->SkinPackNewPinIndex = index;
    if (const Handle<ads::RewardController> controller = Shared<ads::RewardControllerRefSO>().Instance()) {
        controller->GiveReward(CurrentDiorama().Reward(), ads::ItemFlowReason::Progression);
    } else {
        for (const BaseSkinData* skin : CurrentDiorama().Reward().Skins()) OwnSkin(skin->Name);
    }
    // Only the save moves on. `_currentIndex` stays, so the finished diorama remains on show until
    // `SelectNextDiorama`.
    ++_saveData->OpenedDioramas;
    _saveData->CurrentOpenedParts = 0;
    _saveData->CurrentBadgesUsed = 0;
    _saveData->SkinsTutorialReached = true;
}

// Opening

bool DioramaOpener::MayOpen() const {
    return Count(SaveFile::Instance().startedLevels) >= _setup.settings.UnlockLevel;
}

void DioramaOpener::OnCreated() {
    DioramaSaveData& save = SaveFile::Instance().dioramaSaveData;
    // Reached on this ranch before, in an earlier session, it opens as the ranch starts.
    if (!save.Unlocked && MayOpen() && !_setup.settings.UnlockProgress.empty() &&
        SaveFile::Instance().GetProgress(_setup.settings.UnlockProgress) > 0) {
        save.Unlocked = true;
    }
    // A house unlocked earlier appears without the pop, and nothing listens for the key.
    if (save.Unlocked) return _setup.house->SetActive(true);
    _setup.house->SetActive(false);
    Shared<ProgressEvent>().Subscribe(this, &DioramaOpener::OnProgress);
}

void DioramaOpener::OnProgress(const std::string& key) {
    // A report that comes before enough ranches were started is passed over, and the subscription
    // stays for a later one.
    if (!MayOpen() || key != _setup.settings.UnlockProgress) return;
    Shared<ProgressEvent>().Unsubscribe(this, &DioramaOpener::OnProgress);
    SaveFile::Instance().dioramaSaveData.Unlocked = true;
    ShowDioramaHouse(*_setup.house);
}

void ShowDioramaHouse(GameObject& house) {
    house.SetActive(true);
    DoPopUp(house, {.duration = 0.3f});
}

}  // namespace meta
