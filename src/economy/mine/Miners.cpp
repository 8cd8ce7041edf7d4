/*
 * The miner's side of the work at a wall. The wall calls `OnStartMine` and `OnEndMine`; between
 * the two, the swing's animation event reaches `OnHit`, which passes the blow on to the wall's
 * `OnMine`. Meanwhile a routine keeps the miner turned to the piece that is next. The hero adds
 * his own conditions for mining, damage read from his saved upgrades, and a note when his stack is
 * full.
 */
#include "economy/mine/Miners.h"

#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "core/tuning/UnitSettings.h"
#include "engine/animation/Animator.h"
#include "level/carrying/BackpackController.h"
#include "level/player/Player.h"
#include "level/player/PlayerRefSO.h"
#include "level/ropes/SimpleRope.h"

namespace economy {
namespace {

constexpr float kTurnTime = 0.3f;
constexpr float kHideTime = 0.3f;

}  // namespace

void FullBackpackWarningView::OnCreated() {
    PopDownAtOnce(*_setup.shown);
}

void FullBackpackWarningView::Show(float visibilityDuration) {
    // Only the first call pops the note up; those that follow just put off its end.
    if (!_visible) {
        _setup.shown->SetActive(true);
        DoPopUp(*_setup.shown);
    }
    _visible = true;
    _lastWarningTime = Time::Now();
    _visibilityDuration = visibilityDuration;
}

void FullBackpackWarningView::Hide(float duration) {
    _visible = false;
    GameObject& shown = *_setup.shown;
    DoPopDown(shown, {.duration = duration}).OnComplete([&shown] { shown.SetActive(false); });
}

void FullBackpackWarningView::OnFrame() {
    if (_visible && Time::Now() - _lastWarningTime > _visibilityDuration) Hide(kHideTime);
}

void Miner::OnCreated() {
    PopDownAtOnce(*_miner.pickaxe);
}

void Miner::OnDestroyed() {
    if (Mining()) OnEndMine();
}

void Miner::OnStartMine(IMinable& minable) {
    _minable = &minable;
    // The plain pointer cannot tell when the wall is gone, so a handle to the component behind the
    // interface is kept beside it and checked before each use.
    _minableLife = Handle<Component>(dynamic_cast<Component*>(&minable));
    engine::Animator& animator = *_miner.animator;
    animator.SetBool(MineParameter, true);
    animator.SetLayerWeight(AnimationLayerName, 1);
    GameObject& pickaxe = *_miner.pickaxe;
    // Stops the shrinking left from a swing that has just ended, whose completion would switch the
    // pickaxe off again.
    pickaxe.KillTweens();
    pickaxe.SetActive(true);
    DoPopUp(pickaxe);
    _facing.Stop();
    _facing = StartRoutine(FaceTheWall());
    // Taken off first so that a start without an end between does not subscribe twice and make
    // each strike land as two blows.
    animator.On(HitEvent).Unsubscribe(this, &Miner::OnHit);
    animator.On(HitEvent).Subscribe(this, &Miner::OnHit);
}

void Miner::OnEndMine() {
    _minable = nullptr;
    _minableLife = {};
    engine::Animator& animator = *_miner.animator;
    animator.SetBool(MineParameter, false);
    animator.SetLayerWeight(AnimationLayerName, 0);
    GameObject& pickaxe = *_miner.pickaxe;
    pickaxe.KillTweens();
    pickaxe.ScaleTo(0, kPopDuration).OnComplete([&pickaxe] { pickaxe.SetActive(false); });
    _facing.Stop();
    animator.On(HitEvent).Unsubscribe(this, &Miner::OnHit);
}

void Miner::OnHit() {
    if (!_minable || !_minableLife) return;
    // Only the hero's blows are heard: the hired hand works as quietly as every other.
    if (UseHaptic()) Sounds::Play(SoundType::PickaxeHit, Sounds::RunPitch(Rng().Range(0, 3), 20));
    // Kept last: the blow that breaks a wall's last piece ends the mining from inside this call
    // and clears `_minable`.
    _minable->OnMine(*this, UseHaptic());
}

Routine Miner::FaceTheWall() {
    const GameObject* faced = nullptr;
    while (_minable && _minableLife) {
        const GameObject& target = _minable->LookAtTransform();
        // Turns only when the target changes, or the turn would start afresh each frame. On a vein
        // that may be after every blow.
        if (&target != faced) {
            faced = &target;
            const Vec3 way = Flat(target.Position() - Position());
            // Standing almost on the target gives no direction to normalise, so he keeps the way
            // he faces.
            if (glm::length(way) > 0.01f) Object().RotateTo(LookRotation(Normalized(way)), kTurnTime);
        }
        co_await NextFrame();
    }
}

void PlayerMiner::OnCreated() {
    Miner::OnCreated();
    ReadDamage();
    // Read again at an upgrade, so that stronger blows do not wait for the next load.
    Shared<HeroUpgradeEvent>().Subscribe(this, &PlayerMiner::ReadDamage);
}

void PlayerMiner::ReadDamage() {
    const std::vector<float>& damage = _setup.settings->MiningDamage;
    // With no damage values listed the damage stays as it was, 0 from the start.
    if (!damage.empty()) SetMiningDamage(AtClamped(damage, SaveFile::Instance().GetProgress(_setup.capacityUpgrade)));
}

bool PlayerMiner::CanMine() const {
    const level::Player& player = *Shared<level::PlayerRefSO>().Instance();
    // Asked every frame by the wall, so a step ends the mining even inside its volume, and
    // standing still starts it again.
    return player.Backpack().CanAdd() && !player.IsHolding() && !player.IsMounted() && !player.IsMoving() &&
           !player.Rope().GetAnimal();
}

void PlayerMiner::OnStayingInRange() {
    // He may also be unable to mine because he walks or rides; the note is only for a full stack.
    if (!Shared<level::PlayerRefSO>().Instance()->Backpack().CanAdd()) {
        _setup.fullBackpackWarning->Show(_setup.settings->FullBackpackWarningTimeToHide);
    }
}

void PlayerMiner::OnResourceExtracted(ResourceType type, int amount) {
    Shared<OreExtractedEvent>().Invoke(type, amount);
}

}  // namespace economy
