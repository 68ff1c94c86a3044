#pragma once
// The narrow phase of a capsule against a static box when both have a
// contact response (engine/physics sources only): a robot or a gangster on
// the ground or against a wall (boxes that move keep Bullet's GJK). The shapes are the ones Bullet models: the
// capsule's axis grown by its radius, the box's core (its size less its
// margin) grown by its margin, so its faces lie where its size puts them and
// its edges are rounded by the margin. The closest points of the capsule's
// axis and the box's core are worked out directly, in place of GJK's
// iterations, and the pair's manifold gets the one point GJK would add: the
// normal from the core's closest point towards the axis's, the point on each
// surface, the gap between the surfaces, added while the gap is within the
// margins and the manifold's breaking threshold. GJK (with Bullet's
// penetration depth solver) decides it as for any other pair of convex
// shapes when the closest points are not one pair (the axis parallel to the
// face or edge it is nearest to: GJK's manifold gathers points along it over
// the steps) or the axis reaches into the core (a capsule sunk deeper than
// its radius).
#include "engine/physics/BulletConvert.h"

namespace eng {

// A new algorithm for the pair (a capsule and a box, either way round), made
// in the dispatcher's algorithm pool.
btCollisionAlgorithm* NewCapsuleBoxContact(const btCollisionAlgorithmConstructionInfo& ci,
                                           const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b);

}  // namespace eng
