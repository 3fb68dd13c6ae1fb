/*
 * Finds or creates the injection context of the injector's scene and runs it by hand. Awake lets
 * ValidateScene silence competing contexts first, then branches on whether a framework handler
 * exists already. Both branches ask Context() for the context, which caches it and turns off its
 * automatic run, so that the explicit Run decides when bindings are installed.
 */
#include "framework/injection/ZorvikFrameworkInjector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/InstallerComponent.h"
#include "framework/facade/ZorvikFramework.h"

namespace RuzaduVaved::Framework {

engine::SceneContext* ZorvikFrameworkInjector::Context() {
  engine::Scene own = gameObject()->scene();
  // The cached context counts only while its scene has the same name as the injector's. On a
  // mismatch the cache is dropped and this call returns none; the next call searches again.
  if (_context) {
    if (_context->gameObject()->scene().name() == own.name()) return _context.get();
    _context = nullptr;
    return nullptr;
  }
  std::vector<engine::SceneContext*> found = engine::SceneContext::FindAll(own);
  if (found.empty()) return nullptr;
  _context = found.front();
  if (_context->gameObject()->scene().name() != own.name()) {
    _context = nullptr;
    return nullptr;
  }
  SetContextAutoRun(_context.get(), false);
  return _context.get();
}

void ZorvikFrameworkInjector::SetContextAutoRun(engine::SceneContext* context, bool isActive) {
  if (!context) return;
  context->SetAutoRun(isActive);
  engine::Log::Info("[ZorvikFrameworkInjector] Auto run of the context on '" + context->gameObject()->name() +
                    "' switched " + (isActive ? "on" : "off"));
}

void ZorvikFrameworkInjector::ValidateScene() {
  engine::Scene own = gameObject()->scene();
  std::vector<engine::SceneContext*> contexts = engine::SceneContext::FindAll(own);
  if (contexts.size() < 2) return;
  engine::Log::Warning("[ZorvikFrameworkInjector] Scene '" + own.name() +
                       "' has more than one injection context: the injector's context is disabled");
  for (engine::SceneContext* context : contexts) SetContextAutoRun(context, false);
}

void ZorvikFrameworkInjector::Awake() {
  ValidateScene();
  if (ZorvikFramework::frameworkHandler()) {
    engine::SceneContext* context = Context();
    // A context on the injector's own object is left alone here, although Context() has already
    // switched off its automatic run when it first found it.
    if (!context || context->gameObject() == gameObject()) return;
    context->Run();
    return;
  }
  engine::Log::Warning("Scene does not have a ZorvikFramework.");
  engine::Log::Warning("Adding additional installers");
  engine::SceneContext* context = Context();
  if (!context) {
    context = engine::SceneContext::Create(gameObject()->scene());
    _context = context;
  }
  std::vector<engine::Ref<engine::InstallerComponent>> installers;
  for (engine::InstallerComponent* own : gameObject()->GetComponents<engine::InstallerComponent>()) {
    installers.emplace_back(own);
  }
  // The context's own installers follow those of this object. With A and B here and B and C in the
  // context, the list is A, B, B, C before Distinct drops the repeated B.
  for (const auto& existing : context->installers()) installers.push_back(existing);
  std::vector<engine::Ref<engine::InstallerComponent>> distinct;
  for (engine::InstallerComponent* installer : engine::InstallerComponent::Distinct(installers)) {
    distinct.emplace_back(installer);
  }
  context->SetInstallers(std::move(distinct));
  context->Run();
}

}  // namespace RuzaduVaved::Framework
