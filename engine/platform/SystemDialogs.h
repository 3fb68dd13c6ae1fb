#pragma once

#include <memory>

#include "engine/platform/HeadlessDialogPresenter.h"
#include "engine/platform/SystemDialogPresenter.h"

namespace engine {

// Where the platform stand-ins send their dialogs: the headless presenter unless the windowed
// program installs its own. Main thread only.
class SystemDialogs {
 public:
  static void Show(const SystemDialog& dialog, SystemDialogPresenter::Answer answer);

  // Null puts the headless presenter back.
  static void SetPresenter(std::shared_ptr<SystemDialogPresenter> presenter);
  static SystemDialogPresenter& presenter();
  // The headless presenter and its settings (in use unless another presenter is set).
  static HeadlessDialogPresenter& headless();

  static void ResetForTests();
};

}  // namespace engine
