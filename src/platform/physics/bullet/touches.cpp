/*
 * Collects one step's touches in lists sorted by id pair and turns their differences from the
 * previous step into events. The Add methods fill the current lists; RaiseEvents compares them,
 * then swaps them into the previous ones. Sorting allows binary search and makes the event order
 * independent of the order of reports.
 */
#include "platform/physics/bullet/touches.h"

#include "platform/physics/bullet/convert.h"

namespace dravelin::physics {

void Touches::AddContact(const Actor& a, const Actor& b, const btVector3& point,
                         const btVector3& normal) {
    // The lower id goes first, so that (7, 3) and (3, 7) are one pair. Negating the normal keeps
    // it pointing from the second collider to the first.
    if (a.ColliderId() > b.ColliderId()) return AddContact(b, a, point, -normal);
    Insert(contacts_, a, b, FromBullet(point), FromBullet(normal));
}

void Touches::AddOverlap(const Actor& trigger, const Actor& visitor) {
    Insert(overlaps_, trigger, visitor, Vec3(0), Vec3(0));
}

bool Touches::WasOverlapping(const Actor& trigger, const Actor& visitor) const {
    return Contains(previousOverlaps_, {trigger.ColliderId(), visitor.ColliderId()});
}

void Touches::RaiseEvents() {
    for (const Touch& touch : contacts_) {
        if (Contains(previousContacts_, touch.ids)) continue;
        // Asked again before the second event, as the first handler may stop or destroy either
        // collider.
        if (touch.IsRunning()) touch.a->contactBegan.Raise({*touch.b, touch.point, touch.normal});
        if (touch.IsRunning()) touch.b->contactBegan.Raise({*touch.a, touch.point, -touch.normal});
    }
    RaiseTriggerEvents(&Collider::triggerEntered, overlaps_, previousOverlaps_);
    // The same difference with the lists exchanged: pairs that were there before and are missing
    // now.
    RaiseTriggerEvents(&Collider::triggerExited, previousOverlaps_, overlaps_);

    // Swapping and clearing reuses the memory of both lists.
    contacts_.swap(previousContacts_);
    contacts_.clear();
    overlaps_.swap(previousOverlaps_);
    overlaps_.clear();
}

void Touches::Insert(List& list, const Actor& a, const Actor& b, Vec3 point, Vec3 normal) {
    const std::pair ids{a.ColliderId(), b.ColliderId()};
    const auto place = std::ranges::lower_bound(list, ids, {}, &Touch::ids);
    if (place != list.end() && place->ids == ids) return;
    list.insert(place, {ids, a.GetCollider(), b.GetCollider(), point, normal});
}

bool Touches::Contains(const List& list, std::pair<int, int> ids) {
    return std::ranges::binary_search(list, ids, {}, &Touch::ids);
}

void Touches::RaiseTriggerEvents(Event<Collider&> Collider::*event, const List& list,
                                 const List& except) {
    for (const Touch& touch : list) {
        if (Contains(except, touch.ids)) continue;
        if (touch.IsRunning()) ((*touch.a).*event).Raise(*touch.b);
        if (touch.IsRunning()) ((*touch.b).*event).Raise(*touch.a);
    }
}

}  // namespace dravelin::physics
