/*
 * Keeps a character hidden until a saved progress key is above zero, then shows him and lets his
 * trigger collider drive what the player sees. Creation either destroys him, when the remote
 * switch is off, or makes a first attempt to show; if that fails, each matching progress event
 * tries again. Once shown, a player entering the collider gets the speech bubble if the pack is
 * bought and the offer popup otherwise. The bubble types its phrase in a routine of its own, one
 * letter per step.
 */
#include "ads/inapp/InAppPromoter.h"

#include "ads/inapp/InAppOfferView.h"
#include "core/events/Channels.h"
#include "core/localisation/LocalizerSyncer.h"
#include "core/pops/Pops.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/remote/Ruvel.h"
#include "core/save/SaveFile.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "level/player/PlayerRefSO.h"

namespace ads {
namespace {

bool IsPlayer(const Collider& other) {
    return Shared<level::PlayerRefSO>().IsOn(other.Object());
}

/// Where each letter of a UTF-8 text begins.
std::vector<std::size_t> LetterStarts(const std::string& text) {
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Continuation bytes of UTF-8 look like 10xxxxxx and are skipped, so cutting at a start
        // never splits a letter: the bytes 61 C3 A9 give the starts 0 and 1.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) starts.push_back(at);
    }
    return starts;
}

}  // namespace

void InAppPromoterDialogue::Show() {
    _isShowing = true;
    Object().SetActive(true);
    _pop.Kill();
    _pop = DoPopUp(Object(), {.target = kOne, .fromZero = false});
    if (!_phrases.empty()) AppearText(_phrases[Rng().Range(0, Count(_phrases))]);
}

void InAppPromoterDialogue::Hide() {
    _isShowing = false;
    _pop.Kill();
    _pop = DoPopDown(Object()).OnComplete([this] {
        // The flag is asked again at the end of the pop-down, so a bubble shown in the meantime
        // stays active.
        if (!_isShowing) Object().SetActive(false);
    });
}

void InAppPromoterDialogue::AppearText(std::string text) {
    _setup.text->SetText("");
    // An earlier phrase has to stop first, or two routines would write to the same text in turns.
    _appearRoutine.Stop();
    std::string words;
    // An id without a translation is typed out as it stands.
    if (!Shared<LocalizerSyncer>().GetLocalizationById(text, words)) words = text;
    _appearRoutine = StartRoutine(Type(std::move(words)));
}

void InAppPromoterDialogue::OnCreated() {
    Object().SetActive(false);
    Object().SetLocalScale(kZero);
}

Routine InAppPromoterDialogue::Type(std::string text) {
    const std::vector<std::size_t> starts = LetterStarts(text);
    const std::string last = starts.empty() ? "" : text.substr(starts.back());
    float delay = _setup.charAppearRateStart;
    // Each step shows so many of its first letters followed by its last, and the last step the whole phrase.
    for (std::size_t shown = 0; shown < starts.size(); ++shown) {
        // "Hey!" comes out as "!", "H!", "He!", "Hey!".
        _setup.text->SetText(text.substr(0, starts[shown]) + last);
        co_await Seconds(delay);
        // With the default setup and a delta of 0.02 the delays run 0.1, 0.08, 0.06, then stay at
        // 0.05.
        delay = std::max(delay - Time::Delta() * _setup.charAppearSpeed, _setup.charAppearRateEnd);
    }
    Finished.Invoke();
}

void InAppPromoter::OnCreated() {
    _setup.model->SetActive(false);
    _setup.collider->SetEnabled(false);
    if (!Ruvel::IapStarterpack3DAndEverySession()) {
        Object().Destroy();
        return;
    }
    Shared<InAppPromoterRefSO>().SetComponent(this);
    _setup.dialogue->Construct(_setup.phrases);
    TryShow(true);
    // A promoter who is already out needs no subscription; one who comes out later drops his in
    // TryShow.
    if (!_isShown) {
        Shared<ProgressEvent>().Subscribe(this, [this](const std::string& key) {
            if (key == _setup.openProgress) TryShow(false);
        });
    }
}

void InAppPromoter::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    if (SaveFile::Instance().InAppsSaveData.StarterPackBought) {
        _setup.dialogue->Show();
        return;
    }
    const InAppOfferView* view = Shared<InAppOfferViewRefSO>().Instance().Get();
    if (_offerOwner && view && !view->IsOpened()) _offerOwner->ShowOffer();
}

void InAppPromoter::OnTriggerExit(Collider& other) {
    _setup.dialogue->Hide();
    if (_offerOwner && IsPlayer(other)) _offerOwner->CloseOffer();
}

void InAppPromoter::TryShow(bool fromStart) {
    if (_isShown || SaveFile::Instance().GetProgress(_setup.openProgress) <= 0) return;
    _isShown = true;
    Shared<ProgressEvent>().UnsubscribeAll(this);
    _setup.collider->SetEnabled(true);
    _setup.model->SetActive(true);
    DoPopUp(Object(), {.target = kOne});
    // Progress reached before this start earns no camera shot; reached during play, it queues one.
    if (fromStart) return;
    UpgradeWatcher::Enqueue(*this, [this](Hold moment) { StartRoutine(CameraShot(std::move(moment))); });
}

Routine InAppPromoter::CameraShot(Hold moment) {
    // The moment lives in this routine, which ends with the promoter: the queue is never left held by a shot whose
    // promoter has gone.
    _setup.camera->SetActive(true);
    co_await Seconds(_setup.showCameraDuration);
    _setup.camera->SetActive(false);
    moment.Release();
}

}  // namespace ads
