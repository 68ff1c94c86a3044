/*
 * Passes the outcome held in missionSuccess to the level hub, which is looked up through the
 * camera tag at each press, while FeedBack stands apart and opens the store page of the package
 * named in the preferences.
 */
#include "ads/Rateus.h"

#include "engine/core/GameObject.h"
#include "engine/core/MissingReference.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/GameDialogs_qx08.h"
#include "shell/SaveKeys.h"

const eng::ClassInfo& Rateus::StaticClass() {
  static const eng::ClassInfo info(
      "Rateus", {eng::Op("FeedBack", &Rateus::FeedBack), eng::Op("OKbtn", &Rateus::OKbtn), eng::Op("RateUSbtn", &Rateus::RateUSbtn)},
      &eng::Component::StaticClass());
  return info;
}

void Rateus::FeedBack() {
  BundleIdentifier = eng::PlayerPrefs::GetString(SaveKeys::BundleIdentifier, "");
  eng::Application::OpenURL("market://details?id=" + BundleIdentifier.get());
}

void Rateus::OKbtn() {
  Rateusdia->SetActive(false);
  eng::GameObject* camera = eng::GameObject::FindWithTag("MainCamera");
  auto* hub = camera ? camera->GetComponent<GameDialogs_qx08>() : nullptr;
  if (!hub) throw eng::MissingReference("no GameDialogs_qx08 on MainCamera");
  missionSuccess ? hub->Dia_Success() : hub->Dia_Failed();
}

void Rateus::RateUSbtn() {
  // OKbtn throws when the hub is not found, and the store page is then not opened.
  OKbtn();
  eng::Application::OpenURL(std::string("market://details?id=") + kRatedPackage);
}
