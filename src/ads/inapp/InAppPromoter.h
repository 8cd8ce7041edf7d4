#pragma once

#include "ads/inapp/InAppOffers.h"

namespace engine {
class Collider;
class Text;
}  // namespace engine

namespace ads {

/// The promoter's speech bubble, which types out one of its phrases.
class InAppPromoterDialogue final : public Component {
public:
    struct Setup {
        Handle<Text> text;
        float charAppearRateStart = 0.1f;  ///< Seconds of each step at first...
        float charAppearRateEnd = 0.05f;   ///< ...and at last.
        float charAppearSpeed = 1;         ///< How quickly the steps shorten, per second.
    };

    explicit InAppPromoterDialogue(Setup setup) : _setup(std::move(setup)) {}

    void Construct(std::vector<std::string> phrases) { _phrases = std::move(phrases); }
    void Show();
    void Hide();
    void AppearText(std::string text);
    bool IsShowing() const { return _isShowing; }

    /// The whole phrase is out.
    Event<> Finished;

private:
    void OnCreated() override;

    Routine Type(std::string text);

    Setup _setup;
    std::vector<std::string> _phrases;  ///< Ids of texts.
    RoutineHandle _appearRoutine;
    Tween _pop;
    bool _isShowing = false;
};

/// A salesman on the ranch who stands for the starter pack: he turns up once a progress key is reached, introduced by
/// a camera shot the first time, opens the pack's popup for a player who walks up to him, and once it is bought
/// greets him instead. Remote values decide whether he comes at all.
class InAppPromoter final : public Component {
public:
    struct Setup {
        Handle<Collider> collider;  ///< Where the player walks up to him.
        Handle<GameObject> camera;  ///< The shot that introduces him.
        Handle<InAppPromoterDialogue> dialogue;
        Handle<GameObject> model;
        float showCameraDuration = 5;  ///< Seconds of game time.
        std::string openProgress;
        std::vector<std::string> phrases;  ///< Ids of texts.
    };

    explicit InAppPromoter(Setup setup) : _setup(std::move(setup)) {}

    void ProvideOfferOwner(IOfferOwner& offerOwner) { _offerOwner = offerOwner; }
    bool IsShown() const { return _isShown; }

private:
    void OnCreated() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void TryShow(bool fromStart);
    Routine CameraShot(Hold moment);

    Setup _setup;
    /// The starter pack's offer, which may go while he stands.
    Handle<IOfferOwner> _offerOwner;
    bool _isShown = false;
};

using InAppPromoterRefSO = BaseRefSO<InAppPromoter>;

}  // namespace ads
