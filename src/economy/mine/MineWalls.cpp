/*
 * Turns the blows of miners into broken rock and loose ore. A wall's trigger fills its list of
 * miners, its frame update starts and stops each one, and his blows come back through `OnMine`,
 * where the wall shakes a piece, plays an effect and has `GroundOre` record and throw the ore. A
 * rock wall works through its pieces in order and keeps its place and the current piece's health
 * in the save, while a vein strikes a random lump and keeps no progress.
 */
#include "economy/mine/MineWalls.h"

#include "core/common/Extensions.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "core/tuning/DiggingSettings.h"
#include "economy/mine/GroundOre.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "platform/Haptics.h"

namespace economy {
namespace {

constexpr float kPunchTime = 0.15f;
/// A broken piece lies where it fell for so long before it bursts, whatever is in its way.
constexpr float kFallTime = 0.5f;
constexpr float kHitEffectAhead = 1.5f;

}  // namespace

void RockPiece::OnCreated() {
    _startScale = Model().LocalScale();
}

void RockPiece::OnHit(bool useHaptic) {
    if (useHaptic) Shared<platform::Haptics>().Play(platform::HapticType::MediumImpact);
    // A piece that is already toppling is shrinking too, and a punch would work on the same scale.
    if (_broken) return;
    _punch.Kill();
    // A punch cut short leaves the model at some scale in between. Without this reset, quick blows
    // would add up and the piece would drift from its size.
    Model().SetLocalScale(_startScale);
    _punch = Model().PunchScale(Vec3(_setup.settings->RockHitScale), kPunchTime, 0);
}

Vec3 RockPiece::Front(float distance) const {
    // Forward points into the rock, so the distance is taken off to come out on the miners' side.
    // The result follows the piece's present position and changes once it moves.
    return WithY(Position() - Flat(Object().Forward()) * distance, 0);
}

void RockPiece::Break(std::function<void(Vec3)> onLanded) {
    if (std::exchange(_broken, true)) return;
    _punch.Kill();
    // It topples out of the wall towards the miner, turning over as it goes, and shatters on the floor.
    const Vec2 push = _setup.settings->RockFallForce;
    // Scales the drawn force down to a distance: a draw of 10 lands the piece 1.2 in front of its
    // place.
    const float reach = Rng().Range(push.x, push.y) * 0.12f;
    // Worked out before the jump moves the piece, and handed on to `Fall`, so that the ore bursts
    // where the jump was aimed.
    const Vec3 landing = Front(reach);
    const float torque = _setup.settings->RockFallMaxTorque;
    GameObject& model = Model();
    model.KillTweens();
    Object().JumpTo(WithY(landing, 0), 0.6f, 1, kFallTime);
    model.RotateBy(Rng().InsideUnitSphere() * torque * 40.f, kFallTime);
    model.ScaleTo(_startScale * 0.6f, kFallTime);
    StartRoutine(Fall(landing, std::move(onLanded)));
}

Routine RockPiece::Fall(Vec3 landing, std::function<void(Vec3)> onLanded) {
    co_await Seconds(kFallTime);
    onLanded(landing);
    Object().SetActive(false);
}

void MinableWall::OnTriggerEnter(Collider& other) {
    IMiner* miner = other.Object().Find<IMiner>();
    // A miner already listed is not added again, so that one who enters twice is still handled
    // once a frame.
    if (!miner || !Accepts() || std::ranges::find(_miners, miner) != _miners.end()) return;
    _miners.push_back(miner);
}

void MinableWall::OnTriggerExit(Collider& other) {
    if (IMiner* miner = other.Object().Find<IMiner>()) StopAndRemoveMiner(*miner);
}

void MinableWall::StopAndRemoveMiner(IMiner& miner) {
    const auto found = std::ranges::find(_miners, &miner);
    if (found == _miners.end()) return;
    // He leaves the list before he is told, so that a handler which looks at the list no longer
    // finds himself in it.
    _miners.erase(found);
    if (miner.Mining()) miner.OnEndMine();
}

void MinableWall::OnFrame() {
    // A miner's handler may end the mining and so change the list.
    const std::vector<IMiner*> miners = _miners;
    for (IMiner* miner : miners) {
        // An earlier miner's handler may have removed this one since the copy was made.
        if (std::ranges::find(_miners, miner) == _miners.end()) continue;
        // Start and end are called only on a change; a miner who mines and still can is left
        // alone, as his blows come from elsewhere.
        const bool can = miner->CanMine();
        if (miner->Mining() && !can) {
            miner->OnEndMine();
        } else if (!miner->Mining() && can) {
            miner->OnStartMine(*this);
        } else if (!miner->Mining()) {
            miner->OnStayingInRange();
        }
    }
}

void MinableWall::PlayHit(const RockPiece& piece) {
    if (!_wall.onHit) return;
    // Half a unit in front of the face (1.5 - 1), and at the piece's own height, since `Front`
    // answers at ground level.
    _wall.onHit->Object().SetPosition(WithY(piece.Front(kHitEffectAhead - 1), piece.Position().y));
    _wall.onHit->Play();
}

void MinableWall::PlayKill(Vec3 at, bool heard) {
    if (heard && _wall.onKillSound) Sounds::Play(*_wall.onKillSound);
    if (!_wall.onKill) return;
    _wall.onKill->Object().SetPosition(at);
    _wall.onKill->Play();
}

void MinableWall::EndAllMining() {
    // The list is emptied first, so a handler that calls back into `StopAndRemoveMiner` finds
    // nothing to remove.
    for (IMiner* miner : std::exchange(_miners, {})) {
        if (miner->Mining()) miner->OnEndMine();
    }
}

RockHolder::RockHolder(Setup setup)
    : MinableWall(std::move(setup.wall)),
      _item(setup.item),
      _healths(std::move(setup.healths)),
      _saveId(std::move(setup.saveId)),
      _obstacle(setup.obstacle) {}

void RockHolder::OnCreated() {
    _save = RecordAt(SaveFile::Instance().rocksData(), _saveId);
    // A saved index outside the wall is brought back into range: 7 on a wall of 5 pieces becomes
    // 5, which leaves none and finishes the wall.
    _save->LastRockIndex = std::clamp(_save->LastRockIndex, 0, Count(_wall.rocks));
    // The index is both the count of broken pieces and the place of the next one, so all pieces
    // before it are hidden.
    for (int n = 0; n < Count(_wall.rocks); ++n) _wall.rocks[n]->Object().SetActive(n >= _save->LastRockIndex);
    if (PiecesLeft() > 0) {
        SetUpCurrent();
    } else {
        Finish();
    }
}

int RockHolder::PiecesLeft() const {
    return Count(_wall.rocks) - _save->LastRockIndex;
}

void RockHolder::SetUpCurrent() {
    // Health above zero is that of a piece chipped in an earlier visit and is kept; zero or less
    // means that the piece has not been started.
    if (_save->Health <= 0) _save->Health = _healths.at(_save->LastRockIndex);
}

const GameObject& RockHolder::LookAtTransform() const {
    // Once all are broken the index is one past the end, so the last piece stands in: index 5 of 5
    // gives piece 4.
    return _wall.rocks.at(std::min(_save->LastRockIndex, Count(_wall.rocks) - 1))->Object();
}

void RockHolder::OnMine(IMiner& miner, bool useHaptic) {
    if (_finished) return;
    const int index = _save->LastRockIndex;
    RockPiece& piece = *_wall.rocks.at(index);
    piece.OnHit(useHaptic);
    PlayHit(piece);
    _save->Health -= miner.MiningDamage();
    if (_save->Health > 0) return;

    // The ore is in the save from the moment the piece breaks, and on the ground when it lands.
    const int amount = _wall.amounts.at(index);
    // The target is taken before `Break` sets the piece moving, since `Front` depends on where it
    // stands.
    auto records = _wall.ground->Free(_item, amount, piece.Front(1.6f));
    const ResourceType item = _item;
    IMiner* breaker = &miner;
    // The piece lands half a second later, when the wall may be gone; the handle lets the callback
    // notice.
    Handle<MinableWall> self(this);
    piece.Break([self, breaker, records, item, amount, useHaptic](Vec3 landed) {
        if (!self) return;
        auto& wall = static_cast<RockHolder&>(*self);
        wall._wall.ground->Throw(records, landed + kUp * 0.4f);
        // Only the hero's breaks are heard, as only his blows are.
        wall.PlayKill(landed, useHaptic);
        // The miner may have walked off meanwhile; he is told only while he still stands here.
        if (std::ranges::find(wall.Miners(), breaker) != wall.Miners().end())
            breaker->OnResourceExtracted(item, amount);
    });
    _save->LastRockIndex = index + 1;
    // Marks the next piece as not started, so `SetUpCurrent` gives it full health. Damage beyond
    // what broke this one is lost: a blow of 5 on a health of 3 takes nothing from the next.
    _save->Health = -1;
    RockDestroyed.Invoke();
    if (PiecesLeft() > 0) {
        SetUpCurrent();
    } else {
        Finish();
    }
}

void RockHolder::Finish() {
    EndAllMining();
    // Also reached from `OnCreated`, as a wall loaded with no pieces left must open its way again.
    if (_obstacle) _obstacle->SetEnabled(false);
    _finished = true;
}

void OreVein::OnCreated() {
    _randomRockIndex = Rng().Range(0, Count(_wall.rocks));
}

const GameObject& OreVein::LookAtTransform() const {
    return _wall.rocks.at(_randomRockIndex)->Object();
}

// The miner's damage plays no part here: a stronger hero gets no more from a vein than a weak one.
void OreVein::OnMine(IMiner& miner, bool useHaptic) {
    RockPiece& piece = *_wall.rocks.at(_randomRockIndex);
    piece.OnHit(useHaptic);
    PlayHit(piece);
    for (const Drop& drop : _drops) {
        const int amount = drop.amount.GetRandom();
        if (amount > 0)
            _wall.ground->Throw(_wall.ground->Free(drop.item, amount, piece.Front(1.5f)), piece.Front(0.6f) + kUp);
        miner.OnResourceExtracted(drop.item, amount);
    }
    RockDestroyed.Invoke();
    // Drawn after the blow, not before it, so that `LookAtTransform` already names the lump that
    // the next blow will strike and the miner can turn to it.
    _randomRockIndex = Rng().Range(0, Count(_wall.rocks));
}

MinableWall* WallsManager::ActiveWall() const {
    for (const Handle<MinableWall>& wall : _walls) {
        // A wall that no longer exists is passed over. A vein never finishes, so walls listed
        // after one are not reached while it exists.
        if (wall && !wall->Finished()) return wall.Get();
    }
    return nullptr;
}

}  // namespace economy
