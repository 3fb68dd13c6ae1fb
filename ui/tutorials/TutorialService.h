#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/registry/BaseService.h"
#include "core/utilities/TypeNames.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "ui/tutorials/BaseHandTutorial.h"

namespace engine {
class Canvas;
}

namespace RuzaduVaved::TutorialSystem {

// Makes tutorials on demand from its templates (tutorial objects kept inactive, one or more
// per kind), on its own canvas unless told otherwise.
class TutorialService : public BaseService<TutorialService> {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.TutorialSystem.TutorialService";

  TutorialService() = default;
  TutorialService(const TutorialService& other) : BaseService(other), handTutorialTemplates(other.handTutorialTemplates) {}

  int ExecutionOrder() const override { return -99; }

  // Editor data.
  std::vector<engine::Ref<BaseHandTutorial>> handTutorialTemplates;

  // The canvas on the service's object, looked up on first use.
  engine::Canvas* Canvas();
  const std::vector<engine::Ref<BaseHandTutorial>>& HandTutorialTemplates() const { return handTutorialTemplates; }
  // Every live tutorial panel of the panel service.
  std::vector<IHandTutorial*> HandTutorials() const;

  // A new tutorial of kind T with the kind's defaults, drawn above its siblings on `canvas`
  // (else the service's canvas, else the panel service's), copied from `tutorialTemplate` (else
  // the first template of kind T); null, with an error line, without a template.
  template <class T>
  T* Create(engine::Canvas* canvas = nullptr, BaseHandTutorial* tutorialTemplate = nullptr) {
    if (!tutorialTemplate) tutorialTemplate = FirstTemplate<T>();
    if (!tutorialTemplate) {
      engine::Log::Error("Please add a " + std::string(ShortTypeName<T>()) +
                         " template to the hand tutorial templates of the TutorialService!");
      return nullptr;
    }
    return dynamic_cast<T*>(Copy(canvas, tutorialTemplate));
  }

 private:
  template <class T>
  BaseHandTutorial* FirstTemplate() const {
    for (const auto& t : handTutorialTemplates) {
      if (dynamic_cast<T*>(t.get())) return t.get();
    }
    return nullptr;
  }
  BaseHandTutorial* Copy(engine::Canvas* canvas, BaseHandTutorial* tutorialTemplate);

  engine::Ref<engine::Canvas> canvas;
};

}  // namespace RuzaduVaved::TutorialSystem
