/*
 * Limits its object's life; `lifeTime` is read once, at start.
 */
#include "missions/DestroyObject.h"

#include "engine/core/GameObject.h"

ENG_NO_OPERATIONS(DestroyObject, eng::Component)

void DestroyObject::Start() { eng::Destroy(&gameObject(), lifeTime); }
