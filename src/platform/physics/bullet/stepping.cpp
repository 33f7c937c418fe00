/*
 * Runs one fixed physics step. Scene changes and the state of dynamic bodies are read in, Bullet
 * advances the world in zero, one or four substeps, and the results are written back before an
 * event is raised. Contacts are gathered after each substep and overlaps once at the end, both
 * into touches_, which compares them with the step before.
 */
#include "platform/physics/bullet/casts.h"
#include "platform/physics/bullet/flight.h"
#include "platform/physics/bullet/simulation.h"

namespace dravelin::physics {
namespace {

// A chain of joints holds together under a hard push only in short steps.
constexpr int kSubstepsWithJoints = 4;
constexpr btScalar kTouchingDistance = 0.01;

}  // namespace

void Simulation::Step() {
    Sync();
    for (Actor* actor : bodies_) {
        if (actor->IsDynamic()) actor->ReadBody();
    }

    const int substeps = SubstepsNeeded();
    for (int i = 0; i < substeps; ++i) {
        Advance(btScalar(kPhysicsStepSeconds) / substeps);
        NoteContacts();
    }
    // Sleeping bodies go on touching what they lie on.
    if (substeps == 0) NoteContacts();
    NoteOverlaps();

    for (Actor* actor : bodies_) {
        if (actor->IsDynamic()) actor->WriteBody();
    }
    // Comes after the loops over bodies_, because a handler may change or destroy what they walk
    // through.
    touches_.RaiseEvents();
}

int Simulation::SubstepsNeeded() const {
    // One moving joint puts the whole world on four substeps, not just its own chain.
    if (std::ranges::none_of(bodies_, &Actor::IsAwake)) return 0;
    const auto isMoving = [](const Link& link) {
        return link.constraint && (link.child->IsAwake() || link.parent->IsAwake());
    };
    return std::ranges::any_of(links_, isMoving) ? kSubstepsWithJoints : 1;
}

void Simulation::Advance(btScalar seconds) {
    // With 0 as its substep limit, Bullet takes a single step of exactly this length instead of
    // dividing it by its own fixed step.
    dynamics_.stepSimulation(seconds, 0);
    for (Actor* actor : bodies_) {
        if (actor->IsAwake()) actor->UpdateBounds();
    }
    for (Actor* actor : bodies_) {
        if (!actor->IsAwake()) continue;
        if (actor->IsContinuous()) {
            const btVector3 pull = dynamics_.IsSupported(*actor) ? btVector3(0, 0, 0) : Gravity();
            Fly(*actor, pull, seconds, actors_, filter_, touches_);
            actor->UpdateBounds();
        }
        actor->CapSpin();
    }
}

void Simulation::NoteContacts() {
    dynamics_.ForEachManifold([this](const btPersistentManifold& manifold, Actor& a, Actor& b) {
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold.getContactPoint(i);
            // Bullet keeps points of shapes that are slightly apart. A gap of 0.02 counts only if
            // the point has pushed.
            if (point.getDistance() > kTouchingDistance && point.getAppliedImpulse() <= 0) continue;
            // Leaves only the lambda: the first point that qualifies stands for the pair.
            return touches_.AddContact(a, b, point.m_positionWorldOnB, point.m_normalWorldOnB);
        }
    });
}

void Simulation::NoteOverlaps() {
    for (Actor* visitor : bodies_) {
        if (!visitor->IsSolid()) continue;
        for (Actor* trigger : triggers_) {
            if (filter_.CanMeet(*visitor, *trigger) && IsVisiting(*visitor, *trigger)) {
                touches_.AddOverlap(*trigger, *visitor);
            }
        }
    }
}

bool Simulation::IsVisiting(Actor& visitor, Actor& trigger) {
    const Aabb& bounds = trigger.GetBounds();
    if (visitor.GetBounds().Overlaps(bounds) && dynamics_.AreOverlapping(visitor, trigger)) {
        return true;
    }
    // A pair that overlapped in the last step and no longer does has left. Its path starts inside
    // the trigger, so the sweep below would report it as still there and delay the exit.
    if (touches_.WasOverlapping(trigger, visitor)) return false;
    // Starting at 1 means that a path of no or one point sweeps nothing.
    for (std::size_t i = 1; i < visitor.path.size(); ++i) {
        const btVector3& from = visitor.path[i - 1];
        const btVector3& to = visitor.path[i];
        if (SweptBounds(visitor, from, to).Overlaps(bounds) && Sweep(visitor, from, to, trigger)) {
            return true;
        }
    }
    return false;
}

}  // namespace dravelin::physics
