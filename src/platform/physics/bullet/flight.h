#pragma once

#include "platform/physics/bullet/layer_filter.h"
#include "platform/physics/bullet/touches.h"

namespace dravelin::physics {

/// Redoes the move that Bullet has just given a continuous body over `seconds`: along the parabola
/// of `acceleration`, bouncing off whatever is in the way. Bullet's own continuous collision only
/// stops a body short, and loses the bounce.
void Fly(Actor& flier, btVector3 acceleration, btScalar seconds, const Actors& obstacles,
         const LayerFilter& filter, Touches& touches);

}  // namespace dravelin::physics
