/*
 * Moves actors and joints into and out of Bullet's world. Rebuild takes a node's actors out at
 * once and queues the node; Sync then follows moved nodes, builds the queued ones, and connects
 * the joints whose two bodies are present. The lists of bodies and triggers point into the actors
 * list, so an actor must pass through Remove before it is erased there.
 */
#include "platform/formats/log.h"
#include "platform/physics/bullet/constraint.h"
#include "platform/physics/bullet/simulation.h"

namespace dravelin::physics {
namespace {

// What rests on something may hover this far above it.
constexpr btScalar kWakingDistance = 0.05;

}  // namespace

Simulation::Simulation() { dynamics_.getPairCache()->setOverlapFilterCallback(&filter_); }

Simulation::~Simulation() {
    // The actors are destroyed before the world, whose destructor still visits the objects left in
    // it.
    for (const auto& actor : actors_) Remove(*actor);
}

void Simulation::Rebuild(Node& node) {
    const auto isOfNode = [&node](const auto& actor) { return &actor->GetNode() == &node; };
    for (const auto& actor : actors_) {
        if (isOfNode(actor)) Remove(*actor);
    }
    std::erase_if(actors_, isOfNode);
    if (std::find(toBuild_.begin(), toBuild_.end(), &node) == toBuild_.end()) {
        toBuild_.emplace_back(node);
    }
}

void Simulation::AddJoint(const Joint& joint) {
    links_.push_back({&joint});
    Rebuild(joint.GetNode());
}

void Simulation::RemoveJoint(const Joint& joint) {
    // Must come before the erase: removing the child's actor disconnects the link, while erasing a
    // connected link would free a constraint that the world still holds.
    Rebuild(joint.GetNode());
    std::erase_if(links_, [&joint](const Link& link) { return link.joint == &joint; });
}

void Simulation::Sync() {
    FollowNodes();
    if (toBuild_.empty()) return;
    for (const Handle<Node>& node : toBuild_) {
        if (!node) continue;
        for (auto& actor : Actor::AllOf(*node, lastColliderId_)) Add(std::move(actor));
    }
    toBuild_.clear();
    // Waits until all nodes are built, since a joint's bodies may be queued in either order.
    for (Link& link : links_) Connect(link);
}

void Simulation::SetGravity(const btVector3& gravity) {
    // Bullet hands the new gravity only to bodies that are awake.
    for (Actor* actor : bodies_) actor->Native().activate();
    dynamics_.setGravity(gravity);
}

void Simulation::SetLayersCollide(int layerA, int layerB, bool collide) {
    // Each Rebuild takes the front body out of the list, which ends the loop.
    filter_.Set(layerA, layerB, collide);
    // The filter is asked only when two actors first come near.
    while (!bodies_.empty()) Rebuild(bodies_.front()->GetNode());
}

void Simulation::FollowNodes() {
    // Collected first, because Rebuild erases from the list being walked.
    std::vector<Node*> outdated;
    for (const auto& actor : actors_) {
        if (actor->IsOutdated()) {
            outdated.push_back(&actor->GetNode());
        } else if (actor->WasNodeMoved()) {
            // Wakes what rested on the actor at its old place, and after the move what it now
            // touches.
            WakeAround(*actor);
            actor->Teleport();
            WakeAround(*actor);
            if (!actor->IsTrigger()) dynamics_.updateSingleAabb(&actor->Native());
        }
    }
    for (Node* node : outdated) Rebuild(*node);
}

void Simulation::Add(std::unique_ptr<Actor> actor) {
    // An actor that finds no room is destroyed here, and is not tried again until its node is
    // rebuilt.
    if (std::ssize(actors_) >= Dynamics::kCapacity) {
        LogError("PhysicsWorld: no room for {}", actor->GetNode().name);
        return;
    }
    if (actor->IsTrigger()) {
        triggers_.push_back(actor.get());
    } else {
        dynamics_.addRigidBody(&actor->Native());
    }
    WakeAround(*actor);
    if (actor->Body()) {
        // Goes behind those of equal depth: a depth of 1 added to 0, 1, 1, 2 lands before the 2,
        // so parents stay ahead of children.
        const auto place = std::ranges::upper_bound(bodies_, actor->Depth(), {}, &Actor::Depth);
        bodies_.insert(place, actor.get());
    }
    actors_.push_back(std::move(actor));
}

void Simulation::Remove(Actor& actor) {
    for (Link& link : links_) {
        if (link.parent == &actor || link.child == &actor) Disconnect(link);
    }
    std::erase(bodies_, &actor);
    std::erase(triggers_, &actor);
    WakeAround(actor);
    if (!actor.IsTrigger()) dynamics_.removeRigidBody(&actor.Native());
}

void Simulation::Connect(Link& link) {
    if (link.constraint) return;
    Actor* parent = ActorOf(link.joint->Parent());
    Actor* child = ActorOf(link.joint->GetNode().Get<RigidBody>());
    if (!parent || !child || !child->IsDynamic()) return;

    link = {link.joint, parent, child, MakeConstraint(*link.joint, *parent, *child)};
    dynamics_.addConstraint(link.constraint.get());
    child->jointed = true;
    child->Native().activate();
}

void Simulation::Disconnect(Link& link) {
    if (!link.constraint) return;
    // The world must let go first, as resetting the link below destroys the constraint.
    dynamics_.removeConstraint(link.constraint.get());
    link.child->jointed = false;
    link.child->Native().activate();
    link = {link.joint};
}

Actor* Simulation::ActorOf(const RigidBody* body) const {
    // Every actor listed here has a body, so a null body finds nothing.
    const auto found = std::ranges::find(bodies_, body, &Actor::Body);
    return found == bodies_.end() ? nullptr : *found;
}

void Simulation::WakeAround(const Actor& actor) {
    if (actor.IsTrigger()) return;
    const btVector3 margin(kWakingDistance, kWakingDistance, kWakingDistance);
    const Aabb near{actor.GetBounds().min - margin, actor.GetBounds().max + margin};
    for (Actor* other : bodies_) {
        if (other->GetBounds().Overlaps(near)) other->Native().activate();
    }
}

}  // namespace dravelin::physics
