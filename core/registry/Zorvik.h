#pragma once

#include <string>
#include <string_view>
#include <typeindex>

#include "core/registry/ZorvikSettings.h"
#include "core/utilities/TypeNames.h"
#include "engine/core/GameObject.h"

namespace RuzaduVaved {

template <class T>
class BaseService;

// The game's one registry: at most one live service per service type, and the settings asset.
// Services register themselves when they are created; callers fetch a service when they
// first need it and keep it. Main thread only.
class Zorvik {
 public:
  // The settings asset, loaded on first use and kept while it lives.
  static ZorvikSettings* Settings();

  // Keeps the first live registration of T.
  template <class T>
  static void AddService(T* service) {
    AddEntry(typeid(T), service, service, FullTypeName<T>());
  }

  // The registered T, else a T service found in the loaded scenes (which its initialisation
  // registers), else null with a log line.
  template <class T>
  static T* GetService() {
    if (void* registered = FindEntry(typeid(T))) return static_cast<T*>(registered);
    BaseService<T>* found = engine::Object::FindObjectOfType<BaseService<T>>();
    if (!found) {
      NoService(FullTypeName<T>());
      return nullptr;
    }
    found->Init();
    return static_cast<T*>(FindEntry(typeid(T)));
  }

  // Only the registry is asked; nothing is searched or logged.
  template <class T>
  static bool HasService() {
    return FindEntry(typeid(T)) != nullptr;
  }

  // Removes T's entry when `service` is the registered instance.
  template <class T>
  static void RemoveService(T* service) {
    RemoveEntry(typeid(T), service);
  }

  // Empty registry, no settings (a fresh start; tests).
  static void ResetForTests();

 private:
  static void AddEntry(std::type_index type, engine::Object* life, void* instance, std::string_view typeName);
  static void* FindEntry(std::type_index type);
  static void RemoveEntry(std::type_index type, const void* instance);
  static void NoService(std::string_view typeName);
};

}  // namespace RuzaduVaved
