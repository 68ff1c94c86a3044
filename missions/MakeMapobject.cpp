/*
 * Ties one object's minimap registration to its life, with `icon_count` as the flag between the
 * two methods: Update raises it after registering, OnDestroy clears it, and a later Update would
 * register afresh.
 */
#include "missions/MakeMapobject.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "missions/MiniMapController.h"

const eng::ClassInfo& MakeMapobject::StaticClass() {
  static const eng::ClassInfo info("MakeMapobject", {eng::Op("OnDestroy", &MakeMapobject::OnDestroy)},
                                   &eng::Component::StaticClass());
  return info;
}

void MakeMapobject::Update() {
  if (icon_count != 0) return;
  MiniMapController::RegisterMapObject(&gameObject(), image.get());
  ++icon_count;
  eng::Log::Write("Icons=" + std::to_string(icon_count));
}

void MakeMapobject::OnDestroy() {
  eng::Log::Write("destroy map object");
  MiniMapController::RemoveMapObject(&gameObject());
  icon_count = 0;
}
