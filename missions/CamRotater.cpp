/*
 * Spins its object steadily; scaling by frame time makes Speed degrees per second.
 */
#include "missions/CamRotater.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

ENG_NO_OPERATIONS(CamRotater, eng::Component)

void CamRotater::Update() { transform().Rotate(eng::Vector3(0.0f, Speed * eng::Time::deltaTime(), 0.0f)); }
