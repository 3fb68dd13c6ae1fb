#pragma once

#include <memory>
#include <tuple>

#include "engine/async/CompletionSource.h"
#include "engine/backend/TosDialog.h"
#include "engine/di/IDisposable.h"
#include "framework/services/IParlenPrivacyService.h"

namespace RuzaduVaved::Framework::Backend {

class ParlenSessionService;

// The publisher's terms dialog, once per run at start-up with a ready session: shown again
// after every dismissal until the player accepts. Init completes at the acceptance (or when the
// terms were accepted before), when the dialog cannot be prepared, or at once without a session.
class ParlenPrivacyService : public IParlenPrivacyService, public engine::IDisposable {
 public:
  using Interfaces = std::tuple<IParlenPrivacyService, engine::IDisposable>;
  using ConstructorArgs = std::tuple<ParlenSessionService*>;

  explicit ParlenPrivacyService(ParlenSessionService* sessionService) : sessionService(sessionService) {}
  ~ParlenPrivacyService() override;

  engine::Task<> Init() override;
  // Shows the dialog once more.
  void Show();
  void Dispose() override;

 private:
  ParlenSessionService* sessionService;
  std::unique_ptr<::Parlen::TosDialog> dialog;
  engine::CompletionSource<> pending;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace RuzaduVaved::Framework::Backend
