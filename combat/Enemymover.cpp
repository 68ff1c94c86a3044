/*
 * Scales the step by frame time, so the speed does not depend on the frame rate.
 */
#include "combat/Enemymover.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

ENG_NO_OPERATIONS(Enemymover, eng::Component)

void Enemymover::Update() { transform().Translate(eng::Vector3::forward() * speed * eng::Time::deltaTime()); }
