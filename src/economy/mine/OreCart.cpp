#include "economy/mine/OreCart.h"

#include "core/pops/Pops.h"
#include "core/sound/Sounds.h"
#include "core/tuning/DiggingSettings.h"
#include "economy/mine/MineWalls.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "level/carrying/BackpackController.h"
#include "level/carrying/BackpackItem.h"
#include "level/piles/Warehouse.h"
#include "level/player/Player.h"
#include "level/player/PlayerRefSO.h"

namespace economy {
namespace {

/// Of its top speed: slower than this, its wheels are not heard.
constexpr float kHeardPace = 0.05f;

}  // namespace

void TunnelTrigger::OnTriggerEnter(Collider& other) {
    if (_inside || !Shared<level::PlayerRefSO>().IsOn(other.Object())) return;
    _inside = true;
    EnteredTunnel.Invoke(true);
}

void TunnelTrigger::OnTriggerExit(Collider& other) {
    if (!_inside || !Shared<level::PlayerRefSO>().IsOn(other.Object())) return;
    _inside = false;
    EnteredTunnel.Invoke(false);
}

void TunnelCamera::OnCreated() {
    _setup.camera->SetEnabled(false);
    _setup.trigger->EnteredTunnel.Subscribe(this, &TunnelCamera::OnEntered);
}

void TunnelCamera::OnEntered(bool inside) {
    if (inside) _setup.camera->SetTarget(Shared<level::PlayerRefSO>().Object());
    _setup.camera->SetEnabled(inside);
}

RailsBuilder::RailsBuilder(Setup setup) : _setup(std::move(setup)) {
    if (_setup.pieces.empty()) throw std::invalid_argument("A track needs at least one rail");
}

void RailsBuilder::OnCreated() {
    Lay(true);
}

void RailsBuilder::OnFrame() {
    Lay(false);
}

void RailsBuilder::Lay(bool loading) {
    // Laid in order: a piece beyond a wall still standing waits, and so does every piece after it.
    float stop = 0;
    bool laid = false;
    for (const Piece& piece : _setup.pieces) {
        if (piece.openedBy && !piece.openedBy->Finished()) break;
        GameObject& rail = *piece.rail;
        if (!rail.IsActive()) {
            rail.SetActive(true);
            if (!loading) DoPopUp(rail);
            laid = !loading;
        }
        stop = Object().ToLocal(rail.Position()).z + _setup.railSize / 2;
    }
    _stop = std::max(stop, 0.f);
    if (laid && _setup.laying) Sounds::Play(*_setup.laying);
}

void CartController::OnCreated() {
    Backpack().SetBaseCapacity(_setup.settings->Capacity);
    _setup.trigger->EnteredTunnel.Subscribe(this, &CartController::OnEnteredTunnel);
    // A save from before the cart could be out on its track still holds ore: it comes home to be unloaded.
    _returning = true;
}

void CartController::OnEnteredTunnel(bool entered) {
    if (!_setup.cart->IsActive()) return;
    _inTunnel = entered;
    _returning = !entered;
    _speed = 0;
}

void CartController::OnFrame() {
    if (_inTunnel) {
        Follow();
        TakeFromHero();
    } else if (_returning) {
        _speed = -_setup.settings->MaxSpeed;
    }
    // Whatever it was asked, it stays on the rails that are laid.
    const float stop = _setup.rails->CartStopDistance();
    _position = std::clamp(_position + _speed * Time::Delta(), 0.f, stop);
    if ((_position <= 0 && _speed < 0) || (_position >= stop && _speed > 0)) _speed = 0;
    _setup.cart->SetLocalPosition({0, 0, _position});
    Rumble();
    if (_returning && _position <= 0) {
        _returning = false;
        if (!_unloading.IsRunning()) _unloading = StartRoutine(Unload());
    }
}

void CartController::Rumble() {
    if (!_setup.rolling) return;
    AudioSource& sound = *_setup.rolling;
    const float pace = _setup.settings->MaxSpeed > 0 ? std::abs(_speed) / _setup.settings->MaxSpeed : 0;
    // The wheels knock over the joints faster as it speeds up.
    sound.SetPitch(0.75f + 0.35f * pace);
    // It may creep on at a crawl that nobody would hear.
    if (std::exchange(_rumbling, pace > kHeardPace) == _rumbling) return;
    _rumbling ? Sounds::Play(sound) : Sounds::Stop(sound);
}

void CartController::Follow() {
    const core::CartSettingsSO& settings = *_setup.settings;
    const float hero = _setup.rails->Object().ToLocal(Shared<level::PlayerRefSO>().Object()->Position()).z;
    const float front = _position + _setup.halfLength;
    const float rear = _position - _setup.halfLength;
    const float off = settings.PlayerOffset;
    const float span = settings.MaxDistance - off;
    if (hero >= rear && hero <= front) {
        _speed = 0;
    } else if (hero >= front + off) {
        _speed = std::clamp((hero - (front + off) - off) / span, 0.f, 1.f) * settings.MaxSpeed;
    } else if (hero <= rear - off) {
        _speed = -std::clamp(((rear - off) - hero - off) / span, 0.f, 1.f) * settings.MaxSpeed;
    }
}

void CartController::TakeFromHero() {
    const core::CartSettingsSO& settings = *_setup.settings;
    level::Player& hero = *Shared<level::PlayerRefSO>().Instance();
    level::BackpackController& stack = hero.Backpack();
    if (!Backpack().CanAdd() || !stack.CanTake() || Time::Now() - _lastTaken < settings.TimeToGiveItem) return;
    if (DistanceXZ(hero.Position(), _setup.cart->Position()) > settings.PickUpFromPlayerRange) return;
    const auto& items = stack.Items();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (std::ranges::find(settings.ResourceTypes, (*item)->Type()) == settings.ResourceTypes.end()) continue;
        _lastTaken = Time::Now();
        (*item)->MoveToStack(stack, Backpack());
        return;
    }
}

level::Warehouse* CartController::PileWithRoom() const {
    for (const Handle<level::Warehouse>& pile : _setup.piles) {
        // A pile that is not built yet takes nothing.
        if (pile->IsActiveAndEnabled() && pile->CanAdd() && Backpack().CanTake(pile->Type())) return pile.Get();
    }
    return nullptr;
}

Routine CartController::Unload() {
    // Each kind onto its own pile, for as long as any of them has room for what is left.
    for (int n = 0; level::Warehouse* pile = PileWithRoom(); ++n) {
        if (!pile->MoveToWarehouse(*this)) break;
        const float wait = _setup.settings->DropCurve.Evaluate(float(n));
        if (wait > 0) co_await Seconds(wait);
    }
}

}  // namespace economy
