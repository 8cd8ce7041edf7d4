/*
 * Moves the dynamic bodies through Bullet once a frame and keeps the velocities that callers set.
 * A body registers with the shared Dynamics while it is enabled and not kinematic. Each step
 * copies the scene into Bullet, advances it in short slices, writes velocities and poses back, and
 * reports collisions last. Setters only store a velocity and raise _pushed, which the next read
 * hands to Bullet. A pose version that differs from the actor's tells that something other than
 * this step has moved the object.
 */
#include "engine/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

constexpr Vec3 kGravity{0, -9.81f, 0};
constexpr float kLongestStep = 0.02f;
constexpr float kRestingSpeed = 0.15f;
constexpr float kRestingSpin = 0.5f;
constexpr float kRollingFriction = 0.02f;
// Bullet keeps contact points for shapes that are merely close, so a small gap has to be told from
// a real distance.
constexpr float kTouchingGap = 0.02f;
/// Bullet sets memory aside for this many contacts, and takes more from the heap as needed.
constexpr int kPooledContacts = 128;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
    return pools;
}

// A push of 10 on a mass of 2 changes the velocity by 10 as VelocityChange and by 5 as Impulse. As
// Force it gives 5 times the fixed step, so a lasting force has to be added once every fixed step.
Vec3 VelocityChangeOf(Vec3 push, ForceMode mode, float mass) {
    if (mode == ForceMode::VelocityChange) return push;
    return push / mass * (mode == ForceMode::Force ? Time::FixedStep() : 1);
}

}  // namespace

/// Moves the dynamic bodies. It runs once a frame, not in fixed steps, so that they fly smoothly however long those
/// are.
class Dynamics {
public:
    Dynamics() {
        _world.setGravity(ToBullet(kGravity));
        // Spares Bullet from refreshing the boxes of resting and static objects in every step.
        // Read therefore updates the box itself when something has been moved from outside.
        _world.setForceUpdateAllAabbs(false);
        Engine::Current().At(Phase::Agents).Subscribe(this, &Dynamics::Step);
    }

    void Add(RigidBody& body) { _bodies.push_back(&body); }
    void Remove(RigidBody& body) { RemoveFirst(_bodies, &body); }

private:
    /// A dynamic body or a solid collider, for as long as it is in Bullet's world.
    struct Actor {
        Actor(btDynamicsWorld& world, Volume& volume, RigidBody* body)
            : world(world), volume(volume), body(body), form(volume.convex.Form()), twin(Describe(*form, body)) {
            // FindBumps gets from Bullet's object back to the actor through this pointer, so an
            // actor must never change its address. The map builds it in place and leaves it there.
            twin.setUserPointer(this);
            twin.setCenterOfMassTransform(volume.convex.Transform());
            if (body && body->_setup.upright) twin.setAngularFactor(0);
            // Has to be set before the body is added, for that is when Bullet hands it the world's
            // gravity.
            if (body && !body->_setup.gravity) twin.setFlags(twin.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            // Under Bullet's default filter two objects meet only if the mask of each includes the
            // layer of the other.
            world.addRigidBody(&twin, int(MaskOf(volume.layer)), int(volume.collider._setup.mask));
        }
        ~Actor() { world.removeRigidBody(&twin); }

        btDynamicsWorld& world;
        Handle<Volume> volume;
        RigidBody* body;  ///< None for a solid.
        // Shared because the volume may replace its form while the twin still points at this one.
        // It stands before the twin so that it is made first and destroyed last.
        std::shared_ptr<btConvexShape> form;
        btRigidBody twin;
        std::uint32_t poseVersion = volume->poseVersion;
        bool present = true;
    };
    using Serials = std::pair<std::uint64_t, std::uint64_t>;
    using Bumps = std::map<Serials, std::pair<Handle<Volume>, Handle<Volume>>>;

    static btRigidBody::btRigidBodyConstructionInfo Describe(btConvexShape& form, const RigidBody* body) {
        // Bullet takes a mass of 0 as immovable, which is what a solid needs.
        btRigidBody::btRigidBodyConstructionInfo info(body ? body->_setup.mass : 0, nullptr, &form);
        // Bullet multiplies the values of the two that touch, so a solid's 1 leaves them to the body.
        info.m_friction = body ? body->_setup.friction : 1;
        info.m_restitution = body ? body->_setup.bounce : 1;
        if (!body) return info;
        form.calculateLocalInertia(info.m_mass, info.m_localInertia);
        info.m_linearDamping = body->_setup.drag;
        info.m_angularDamping = body->_setup.angularDrag;
        info.m_rollingFriction = body->_setup.upright ? 0 : kRollingFriction;
        info.m_linearSleepingThreshold = kRestingSpeed;
        info.m_angularSleepingThreshold = kRestingSpin;
        return info;
    }

    // Null when the object has no collider with a volume that is not a trigger. Such a body is
    // left out of the simulation until it has one.
    static Volume* VolumeOf(const RigidBody& body) {
        for (Component* component : body.Object().Components()) {
            const auto* collider = dynamic_cast<Collider*>(component);
            if (collider && collider->_volume && !collider->IsTrigger()) return collider->_volume.get();
        }
        return nullptr;
    }

    void Step() {
        // While actors remain, the scene is read even without bodies, so that the actor of a body
        // just removed is dropped.
        if (Time::Delta() <= 0 || (_bodies.empty() && _actors.empty())) return;
        ReadScene();
        const auto isAwake = [](const auto& entry) { return entry.second.body && entry.second.twin.isActive(); };
        // Solids never count as awake. When every body sleeps, the frame ends here and costs no
        // simulation.
        if (std::none_of(_actors.begin(), _actors.end(), isAwake)) return;

        Bumps bumps;
        // A frame of 0.05 s gives ceil(2.5) = 3 slices of about 0.0167 s, so none is longer than
        // kLongestStep.
        const int steps = int(std::ceil(Time::Delta() / kLongestStep));
        for (int step = 0; step < steps; ++step) {
            // With 0 as the second argument Bullet advances by exactly the time given, rather than
            // in fixed steps of its own.
            _world.stepSimulation(Time::Delta() / float(steps), 0);
            FindBumps(bumps);
        }
        for (auto& entry : _actors) {
            if (entry.second.body) Write(entry.second);
        }
        // Reported after all poses are written, so listeners see the bodies where this frame
        // leaves them and may add or remove some without disturbing a loop above.
        for (const auto& [serials, pair] : bumps)
            PhysicsWorld::Report(Contact::CollisionEnter, pair.first, pair.second);
    }

    // Marks all actors absent, lets Read mark those it meets, and drops the rest.
    void ReadScene() {
        for (auto& entry : _actors) entry.second.present = false;
        for (RigidBody* body : _bodies) {
            if (Volume* volume = VolumeOf(*body)) Read(*volume, body);
        }
        for (Volume* solid : Shared<PhysicsWorld>().Solids()) {
            const auto known = _actors.find(solid->serial);
            // A solid that is already present has just been read as the shape of a body. Reading
            // it again without one would replace that actor with an immovable one.
            if (known == _actors.end() || !known->second.present) Read(*solid, nullptr);
        }
        if (std::erase_if(_actors, [](const auto& entry) { return !entry.second.present; }) > 0) WakeAll();
    }

    void Read(Volume& volume, RigidBody* body) {
        volume.Refresh();
        if (const auto known = _actors.find(volume.serial); known != _actors.end()) {
            // A twin is built for one form and one role. If the shape has a new form, or the
            // volume has gained or lost its body, the actor is dropped and built anew below.
            if (known->second.body != body || known->second.form != volume.convex.Form()) _actors.erase(known);
        }
        const auto [entry, isNew] = _actors.try_emplace(volume.serial, _world, volume, body);
        Actor& actor = entry->second;
        actor.present = true;

        // Write stores the version that its own move led to, so only moves from elsewhere get past
        // this test. A moved solid wakes everything, since anything may have rested on it.
        if (std::exchange(actor.poseVersion, volume.poseVersion) != volume.poseVersion) {
            actor.twin.setCenterOfMassTransform(volume.convex.Transform());
            _world.updateSingleAabb(&actor.twin);
            body ? actor.twin.activate() : WakeAll();
        }
        // The exchange comes first so that the flag is also cleared for a new actor, which gets
        // the velocities in any case.
        if (body && (std::exchange(body->_pushed, false) || isNew)) {
            actor.twin.setLinearVelocity(ToBullet(body->_velocity));
            actor.twin.setAngularVelocity(ToBullet(body->_angularVelocity));
            actor.twin.activate();
        }
    }

    static void Write(Actor& actor) {
        actor.body->_velocity = FromBullet(actor.twin.getLinearVelocity());
        actor.body->_angularVelocity = FromBullet(actor.twin.getAngularVelocity());
        // A sleeping body has its velocities copied, but its object is left untouched.
        if (!actor.twin.isActive()) return;

        GameObject& object = actor.body->Object();
        const btQuaternion turn = actor.twin.getOrientation();
        const Quat rotation(turn.w(), turn.x(), turn.y(), turn.z());
        const Vec3 offset = rotation * (actor.volume->collider.GetShape().center * object.WorldScale());
        // Undoes the offset that Convex::Place adds: with a shape centre of (0, 1, 0), scale 1 and
        // no turn, a twin at height 3 puts its object at height 2.
        object.SetPositionAndRotation(FromBullet(actor.twin.getCenterOfMassPosition()) - offset, rotation);
        actor.poseVersion = object.PoseVersion();
    }

    /// Adds the pairs that touch now and did not a step ago.
    void FindBumps(Bumps& bumps) {
        std::set<Serials> touching;
        for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& contacts = *_dispatcher.getManifoldByIndexInternal(i);
            bool touches = false;
            for (int point = 0; point < contacts.getNumContacts(); ++point) {
                touches |= contacts.getContactPoint(point).getDistance() <= kTouchingGap;
            }
            if (!touches) continue;
            const Handle<Volume>& first = static_cast<Actor*>(contacts.getBody0()->getUserPointer())->volume;
            const Handle<Volume>& second = static_cast<Actor*>(contacts.getBody1()->getUserPointer())->volume;
            // Ordered by size, so a pair has the same key whichever of the two Bullet names first.
            const Serials serials = std::minmax(first->serial, second->serial);
            touching.insert(serials);
            // A pair that parts and meets again within one frame is found twice but kept once.
            if (!_touching.contains(serials)) bumps.try_emplace(serials, first, second);
        }
        _touching = std::move(touching);
    }

    /// What sleeps may have rested on something that is no longer there.
    void WakeAll() {
        for (auto& entry : _actors) entry.second.twin.activate();
    }

    btDefaultCollisionConfiguration _configuration{SmallPools()};
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    // Refers to the four members above, which must be made before it and outlive it.
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    std::vector<RigidBody*> _bodies;
    // Declared after _world so that it is destroyed first, since each actor takes its twin out of
    // that world.
    std::map<std::uint64_t, Actor> _actors;  ///< By the serial of their volume.
    std::set<Serials> _touching;
};

RigidBody::RigidBody(Setup setup) : _setup(setup) {
    // VelocityChangeOf divides by the mass, and a mass of 0 would make the body immovable in
    // Bullet.
    if (_setup.mass <= 0) throw std::invalid_argument("A rigid body needs a mass");
}

RigidBody::~RigidBody() = default;

void RigidBody::SetKinematic(bool kinematic) {
    if (kinematic == _setup.kinematic) return;
    // OnDisabled and OnEnabled both look at the kinematic flag, so the first must run under the
    // old value and the second under the new one.
    if (IsActiveAndEnabled()) OnDisabled();
    _setup.kinematic = kinematic;
    // Set directly, because SetVelocity does nothing once the body is kinematic.
    _velocity = _angularVelocity = kZero;
    _pushed = true;
    if (IsActiveAndEnabled()) OnEnabled();
}

// Changes the stored velocity at once, so several pushes before the next step add up.
void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    SetVelocity(_velocity + VelocityChangeOf(force, mode, _setup.mass));
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    // The mass stands in for the inertia, so that small things tumble no more wildly than large ones.
    SetAngularVelocity(_angularVelocity + VelocityChangeOf(torque, mode, _setup.mass));
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (_setup.kinematic) return;
    _velocity = velocity;
    _pushed = true;
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (_setup.kinematic) return;
    _angularVelocity = velocity;
    _pushed = true;
}

void RigidBody::OnEnabled() {
    if (!_setup.kinematic) Shared<Dynamics>().Add(*this);
}

void RigidBody::OnDisabled() {
    if (!_setup.kinematic) Shared<Dynamics>().Remove(*this);
}

}  // namespace engine
