#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/di/FunctionInstaller.h"
#include "engine/di/ObjectContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "framework/facade/ZorvikFrameworkHandler.h"
#include "framework/injection/ZorvikFrameworkInjector.h"
#include "framework/injection/ZorvikFrameworkInjectorInstaller.h"
#include "framework/injection/ZorvikFrameworkInstaller.h"
#include "framework/popup/UpdatePopup.h"
#include "framework/popup/ZorvikPopupHandlerInstaller.h"
#include "framework/settings/ZorvikFrameworkSettings.h"
#include "framework/ui/LoadingSceneHandler.h"
#include "framework/ui/ProgressBar.h"
#include "tests/support/services/FakeFrameworkServices.h"

namespace duz::test {

// A first scene in the framework's shape, on the service doubles: one object with the injector,
// an installer binding the doubles (and the settings, when given) and the injector's installer,
// whose framework template carries the framework's context, installers, handler and popups.
struct FrameworkTestScene {
  using Settings = RuzaduVaved::Framework::Settings::ZorvikFrameworkSettings;

  FakeFrameworkServices* services = nullptr;
  std::shared_ptr<Settings> settings;  // bound by the outer installer when set
  bool withAdInstaller = true;
  // More bindings of the outer installer (a real service's installer, say).
  std::function<void(engine::DiContainer&)> extraBindings;
  std::string updateMessage = "{0} {1} {2}";
  // With a loading screen that loads this scene (an empty name: no loading screen).
  std::optional<std::string> sceneToLoad;

  static engine::Prefab UpdatePopupTemplate(std::string message) {
    return engine::Prefab("UpdatePopup", [message](engine::GameObject& root) {
      root.SetActive(false);
      auto* popup = root.AddComponent<RuzaduVaved::Framework::Main::Scripts::Popup::UpdatePopup>();
      engine::Image* dim = engine::UiBuilder::CreatePanel("Background", root.transform(), engine::Color(0, 0, 0, 0.6f));
      engine::GameObject* panel = engine::GameObject::Create("Content", root.transform());
      engine::Text* text = engine::UiBuilder::CreateText("Message", panel->transform(), message);
      popup->background = dim;
      popup->popupContent = panel;
      popup->content = text;
      popup->storeText = RuzaduVaved::Framework::ZorvikPlatformSpecificString("the store", "the store");
    });
  }

  engine::Prefab FrameworkTemplate() const {
    std::string message = updateMessage;
    return engine::Prefab("ZorvikFramework", [message](engine::GameObject& root) {
      using namespace RuzaduVaved::Framework;
      engine::GameObject* popups = engine::GameObject::Create("Popups", root.transform());
      auto* framework = root.AddComponent<ZorvikFrameworkInstaller>();
      auto* popupInstaller = root.AddComponent<Popup::Installers::ZorvikPopupHandlerInstaller>();
      popupInstaller->popupHandlerSettings.transform = popups->transform();
      popupInstaller->popupHandlerSettings.popupTemplates.push_back(
          Popup::ZorvikPopupTemplate::Of<Main::Scripts::Popup::UpdatePopup>(UpdatePopupTemplate(message)));
      root.AddComponent<engine::ObjectContext>()->SetInstallers({framework, popupInstaller});
      root.AddComponent<ZorvikFrameworkHandler>();
    });
  }

  // Adds the injector's object to the scene being built.
  void Build() const {
    using namespace RuzaduVaved::Framework;
    engine::GameObject* go = engine::GameObject::Create("ZorvikFrameworkInjector");
    auto* outer = go->AddComponent<engine::FunctionInstaller>();
    FakeFrameworkServices* fakes = services;
    std::shared_ptr<Settings> bound = settings;
    bool ads = withAdInstaller;
    auto extra = extraBindings;
    outer->SetInstall([fakes, bound, ads, extra](engine::DiContainer& c) {
      if (bound) c.Bind<Settings>().FromInstance(bound);
      if (fakes) fakes->Bind(c, ads);
      if (extra) extra(c);
    });
    go->AddComponent<ZorvikFrameworkInjector>();
    auto* installer = go->AddComponent<ZorvikFrameworkInjectorInstaller>();
    installer->zorvikFrameworkTemplate = FrameworkTemplate();
    installer->gameAnalyticsTemplate = engine::Prefab("GameAnalytics", [](engine::GameObject& root) {
      root.AddComponent<SdkObjectCreator>();
    });
    if (sceneToLoad) BuildLoadingScreen(*sceneToLoad);
  }

  static void BuildLoadingScreen(const std::string& scene) {
    using namespace RuzaduVaved::Framework::UI;
    engine::GameObject* root = engine::UiBuilder::CreateCanvas("Loading Screen")->gameObject();
    root->AddComponent<engine::CanvasGroup>();
    root->AddComponent<LoadingSceneHandler>()->sceneToLoad = scene;
    engine::Image* fill = engine::UiBuilder::CreatePanel("Fill", root->transform(), engine::Color::white());
    fill->SetType(engine::Image::Type::Filled);
    fill->gameObject()->AddComponent<ProgressBar>()->filler = fill;
  }

  // Registers the scene under `path` (its name decides the update gate).
  void Register(const std::string& path) const {
    FrameworkTestScene copy = *this;
    engine::SceneManager::Register(path, [copy] { copy.Build(); });
  }
};

}  // namespace duz::test
