/*
 * Applies ENG_NO_OPERATIONS to Recorder in one source file, outside the shared header.
 */
#include "PhysicsTestScene.h"

ENG_NO_OPERATIONS(physics_test::Recorder, eng::Component)
