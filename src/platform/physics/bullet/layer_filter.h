/*
 * Keeps one mask of ignored layers for each layer, all clear at first, so that every pair of
 * layers meets until Set says otherwise. Set writes both rows of a pair, which is why CanMeet
 * needs to read only one. Bullet asks through needBroadphaseCollision, and sweeps can ask
 * CanCollide directly.
 */
#pragma once

#include <array>
#include <cstdint>

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include "platform/physics/bullet/actor.h"

namespace dravelin::physics {

/// Decides which actors can meet.
class LayerFilter : public btOverlapFilterCallback {
public:
    static std::uint32_t Bit(int layer) { return 1u << Index(layer); }

    void Set(int layerA, int layerB, bool collide) {
        for (auto [row, column] : {std::pair{layerA, layerB}, {layerB, layerA}}) {
            std::uint32_t& ignored = ignored_[Index(row)];
            ignored = collide ? ignored & ~Bit(column) : ignored | Bit(column);
        }
    }

    bool CanMeet(const Actor& a, const Actor& b) const {
        return !a.IsOneWith(b) && !(ignored_[Index(a.Layer())] & Bit(b.Layer()));
    }

    bool CanCollide(const Actor& a, const Actor& b) const {
        return (a.IsDynamic() || b.IsDynamic()) && a.IsSolid() && b.IsSolid() && CanMeet(a, b);
    }

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return CanCollide(Actor::Of(*static_cast<btCollisionObject*>(a->m_clientObject)),
                          Actor::Of(*static_cast<btCollisionObject*>(b->m_clientObject)));
    }

private:
    static constexpr unsigned kLayerCount = 32;

    // Wraps any number into 0 to 31, which keeps the shift and the array access in range: 32
    // becomes 0 and -1 becomes 31.
    static unsigned Index(int layer) { return static_cast<unsigned>(layer) % kLayerCount; }

    std::array<std::uint32_t, kLayerCount> ignored_{};
};

}  // namespace dravelin::physics
