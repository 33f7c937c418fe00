#pragma once

#include <utility>
#include <vector>

#include "platform/physics/bullet/actor.h"

namespace dravelin::physics {

/// Turns the pairs of colliders that touch in each step into the colliders' events.
class Touches {
public:
    /// `normal` points from `b` to `a`. Only a pair's first report in a step counts.
    void AddContact(const Actor& a, const Actor& b, const btVector3& point,
                    const btVector3& normal);
    void AddOverlap(const Actor& trigger, const Actor& visitor);
    bool WasOverlapping(const Actor& trigger, const Actor& visitor) const;

    /// Ends the step, raising an event for each difference from the step before.
    void RaiseEvents();

private:
    struct Touch {
        std::pair<int, int> ids;
        Handle<Collider> a;
        Handle<Collider> b;
        Vec3 point;
        Vec3 normal;

        bool IsRunning() const { return a && b && a->IsRunning() && b->IsRunning(); }
    };
    /// Sorted by the ids.
    using List = std::vector<Touch>;

    static void Insert(List& list, const Actor& a, const Actor& b, Vec3 point, Vec3 normal);
    static bool Contains(const List& list, std::pair<int, int> ids);
    static void RaiseTriggerEvents(Event<Collider&> Collider::*event, const List& list,
                                   const List& except);

    List contacts_;
    List previousContacts_;
    List overlaps_;
    List previousOverlaps_;
};

}  // namespace dravelin::physics
