#pragma once

#include <memory>

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include "platform/physics/bullet/actor.h"
#include "platform/physics/joint.h"

namespace dravelin::physics {

/// Joins the two actors as their nodes stand now.
std::unique_ptr<btTypedConstraint> MakeConstraint(const Joint& joint, Actor& parent, Actor& child);

}  // namespace dravelin::physics
