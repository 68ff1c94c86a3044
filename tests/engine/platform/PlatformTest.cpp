/*
 * Checks that the platform chosen in a world's settings is what Application reports and what a
 * component acts on. Each case builds a new World, applies its setter, wires an EditorPanel to a
 * panel object and runs one frame.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace {

// Shows its object's panel on the editor, hides it on Android, and leaves it
// as the scene has it anywhere else.
struct EditorPanel : eng::Component {
  ENG_COMPONENT_NO_OPS(EditorPanel, eng::Component)
  eng::GameObject* panel = nullptr;
  // Runs within the first RunFrame, so panel must be assigned before that frame.
  void Start() override {
    if (eng::Application::platform() == eng::RuntimePlatform::Editor) panel->SetActive(true);
    if (eng::Application::platform() == eng::RuntimePlatform::Android) panel->SetActive(false);
  }
};

TEST(Application, PlatformIsWhatTheDriverSet) {
  struct Case {
    const char* what;
    void (*set)(eng::PlatformSettings&);
    eng::RuntimePlatform platform;
    bool android;
    bool panelShown;  // the scene has it shown
  };
  // Clearing isAndroid alone must read as Editor, not Other, and a later SetPlatform must override
  // an earlier one.
  const Case cases[] = {
      {"default", [](eng::PlatformSettings&) {}, eng::RuntimePlatform::Android, true, false},
      {"editor", [](eng::PlatformSettings& s) { s.SetPlatform(eng::RuntimePlatform::Editor); },
       eng::RuntimePlatform::Editor, false, true},
      {"other", [](eng::PlatformSettings& s) { s.SetPlatform(eng::RuntimePlatform::Other); },
       eng::RuntimePlatform::Other, false, true},
      {"Android again", [](eng::PlatformSettings& s) {
         s.SetPlatform(eng::RuntimePlatform::Other);
         s.SetPlatform(eng::RuntimePlatform::Android);
       },
       eng::RuntimePlatform::Android, true, false},
      {"only the Android switch off", [](eng::PlatformSettings& s) { s.isAndroid = false; },
       eng::RuntimePlatform::Editor, false, true},
  };
  for (const Case& c : cases) {
    eng::World w;
    // The setter has to come before RunFrame, because Start reads the platform once and the panel
    // keeps that state.
    c.set(w.platform().settings);
    eng::GameObject& panel = w.CreateObject("subwayui");
    w.CreateObject("ui").AddComponent<EditorPanel>()->panel = &panel;
    w.RunFrame(0.02f);
    EXPECT_EQ(eng::Application::platform(), c.platform) << c.what;
    EXPECT_EQ(eng::Application::isAndroid(), c.android) << c.what;
    EXPECT_EQ(panel.activeSelf(), c.panelShown) << c.what;
  }
}

}  // namespace
