/*
 * Builds the start-up objects under one canvas, then links them: ShowLoadingPanel on the canvas
 * receives the dialog, the ad panel and the spinner, and NativeAdScene receives the icon and the
 * manager object. The links come last because they need objects made throughout the function.
 */
#include "scenes/StartupScene.h"

#include "ads/GameStartScript.h"
#include "ads/MiniADdIcon_script.h"
#include "ads/MoPubManager.h"
#include "ads/NativeAdScene.h"
#include "ads/ScreenFader.h"
#include "ads/ShowLoadingPanel.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "scenes/LevelScaffold.h"

namespace scenes {

void BuildStartupScene(eng::World& w) {
  w.CreateObject("GameStart").AddComponent<GameStartScript>();
  eng::GameObject& manager = w.CreateObject("MoPubManager");
  manager.AddComponent<MoPubManager>();

  eng::GameObject& canvas = w.CreateObject("LoadingCanvas");
  auto* loading = canvas.AddComponent<ShowLoadingPanel>();
  eng::GameObject& spinner = w.CreateObject("Spinner", &canvas.transform());
  spinner.AddComponent<eng::Image>();

  // Holds the store link of the second package, which the new-version dialog
  // opens; on from the start so the link is known before the dialog shows.
  w.CreateObject("MiniAdIcon2", &canvas.transform()).AddComponent<MiniADdIcon2_script>();

  eng::GameObject& dialog = w.CreateObject("DownloadNewGameDialog", &canvas.transform());
  // Both buttons call back into the loading component by method name, so the strings must match
  // its handlers exactly.
  AddButton(w, "UpdateButton", &dialog, loading, "OpenNewGameStoreLink");
  AddButton(w, "CancelButton", &dialog, loading, "CanceledNewGameStoreLink");
  dialog.SetActive(false);

  eng::GameObject& panel = w.CreateObject("Loading_Panel_NativeAd", &canvas.transform());
  auto* ad = panel.AddComponent<NativeAdScene>();
  // The component's switch is separate from the panel's active state below, so showing the panel
  // does not by itself enable NativeAdScene.
  ad->setEnabled(false);
  eng::GameObject& icon = w.CreateObject("MiniAdIcon1", &panel.transform());
  icon.AddComponent<eng::Image>();
  icon.AddComponent<ScreenFader>();
  icon.AddComponent<MiniADdIcon_script>();
  // The icon has its own inactive flag, so it stays hidden when only its panel is shown.
  icon.SetActive(false);
  panel.SetActive(false);

  ad->MiniAdIcon1 = &icon;
  ad->MopubManagerGameObj = &manager;
  loading->DownloadNewGameDialog = &dialog;
  loading->Loading_Panel_NativeAd = &panel;
  loading->Spinner = &spinner;
}

}  // namespace scenes
