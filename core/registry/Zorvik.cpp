/*
 * Stores the services behind the typed templates of the header, one entry per type, together with
 * the cached settings asset. Lookups go through FindEntry, which also drops entries whose object
 * has died.
 */
#include "core/registry/Zorvik.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

namespace RuzaduVaved {

namespace {

// The instance is the typed service pointer that GetService casts back, and it cannot tell whether
// its object still exists; life answers that.
struct Entry {
  engine::Ref<engine::Object> life;
  void* instance = nullptr;
};

struct Registry {
  std::unordered_map<std::type_index, Entry> services;
  engine::Ref<ZorvikSettings> settings;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

ZorvikSettings* Zorvik::Settings() {
  Registry& r = TheRegistry();
  if (!r.settings) r.settings = engine::Resources::Load<ZorvikSettings>(ZorvikSettings::kResourceName);
  return r.settings.get();
}

void Zorvik::AddEntry(std::type_index type, engine::Object* life, void* instance, std::string_view typeName) {
  // A dead entry is erased by this lookup, so a replacement can register, while a second live
  // service is refused.
  if (FindEntry(type)) {
    engine::Log::Info(std::string(typeName) + " service is already registered.");
    return;
  }
  TheRegistry().services[type] = Entry{life, instance};
}

void* Zorvik::FindEntry(std::type_index type) {
  auto& services = TheRegistry().services;
  auto it = services.find(type);
  if (it == services.end()) return nullptr;
  // A service destroyed without its destruction step (never awoken, or its engine gone)
  // leaves nothing to hand out.
  if (!it->second.life) {
    services.erase(it);
    return nullptr;
  }
  return it->second.instance;
}

void Zorvik::RemoveEntry(std::type_index type, const void* instance) {
  auto& services = TheRegistry().services;
  auto it = services.find(type);
  // A refused duplicate also calls this when destroyed; comparing instances keeps it from removing
  // the registered service.
  if (it != services.end() && it->second.instance == instance) services.erase(it);
}

void Zorvik::NoService(std::string_view typeName) {
  engine::Log::Info("There is no service like : " + std::string(typeName));
}

void Zorvik::ResetForTests() {
  TheRegistry().services.clear();
  TheRegistry().settings = nullptr;
}

}  // namespace RuzaduVaved
