#pragma once

#include <string>

#include "core/registry/IService.h"
#include "core/registry/Zorvik.h"
#include "core/registry/ZorvikSettings.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace RuzaduVaved {

// Base of every game service: registers itself under T when created (or when the registry
// first finds it, whichever comes first) and unregisters when destroyed. T derives from
// BaseService<T> and names itself with kTypeName.
template <class T>
class BaseService : public engine::Behaviour, public IService {
 public:
  BaseService() = default;
  // A copy of a service object is a new service: it registers and initialises on its own.
  BaseService(const BaseService& other) : engine::Behaviour(other), IService(other) {}

  bool IsInitialized() const { return isInitialized; }

  ZorvikSettings* Settings() {
    if (!settings) settings = Zorvik::Settings();
    return settings.get();
  }

  // Every save key of a service is this prefix followed by a property name.
  virtual std::string SaveKeyPrefix() const { return "Zorvik."; }

  void Initialize() override {}
  void DeInitialize() override {}

  // Runs once: registers, then Initialize.
  void Init() {
    if (isInitialized) return;
    isInitialized = true;
    Zorvik::AddService<T>(static_cast<T*>(this));
    Initialize();
  }

 protected:
  void Awake() override { Init(); }

  void OnDestroy() override {
    Zorvik::RemoveService<T>(static_cast<T*>(this));
    DeInitialize();
  }

  engine::Ref<ZorvikSettings> settings;
  bool isInitialized = false;
};

}  // namespace RuzaduVaved
