/*
 * Gathers the context of non-fatal reports in FirebaseState: custom keys, a user id and recent log
 * lines. LogException copies all of it into the call log as one entry. A report clears nothing, so
 * the next one carries the same context with any later changes.
 */
#include "engine/sdk/firebase/FirebaseCrashlytics.h"

#include <typeinfo>

#include "engine/core/TypeName.h"
#include "engine/sdk/firebase/FirebaseState.h"

namespace engine {

namespace {
using firebase_detail::FirebaseState;
constexpr std::size_t kKeptLogLines = 64;
}  // namespace

void FirebaseCrashlytics::SetCrashlyticsCollectionEnabled(bool enabled) {
  FirebaseState& s = FirebaseState::Get();
  // Read again only when a report is recorded; keys, user id and log lines are gathered while
  // collection is off too.
  s.crashlyticsCollection = enabled;
  s.log.Record("Crashlytics.SetCrashlyticsCollectionEnabled", {{"enabled", enabled}});
}

bool FirebaseCrashlytics::IsCrashlyticsCollectionEnabled() { return FirebaseState::Get().crashlyticsCollection; }

void FirebaseCrashlytics::SetCustomKey(const std::string& key, const std::string& value) {
  FirebaseState& s = FirebaseState::Get();
  s.customKeys[key] = value;
  s.log.Record("Crashlytics.SetCustomKey", {{"key", key}, {"value", value}});
}

void FirebaseCrashlytics::SetUserId(const std::string& identifier) {
  FirebaseState& s = FirebaseState::Get();
  s.userId = identifier;
  s.log.Record("Crashlytics.SetUserId", {{"identifier", identifier}});
}

void FirebaseCrashlytics::Log(const std::string& message) {
  FirebaseState& s = FirebaseState::Get();
  // Dropping the oldest line before adding keeps at most 64: the 65th line pushes out the first.
  if (s.crashLogs.size() >= kKeptLogLines) s.crashLogs.pop_front();
  s.crashLogs.push_back(message);
  s.log.Record("Crashlytics.Log", {{"message", message}});
}

void FirebaseCrashlytics::LogException(const std::exception& exception) {
  FirebaseState& s = FirebaseState::Get();
  nlohmann::ordered_json keys = nlohmann::ordered_json::object();
  // The map yields the keys in sorted order, not in the order they were set.
  for (const auto& [k, v] : s.customKeys) keys[k] = v;
  // typeid on a reference to a polymorphic class gives the actual type, so a std::runtime_error
  // passed in is reported as that and not as std::exception.
  s.log.Record("Crashlytics.LogException", {{"type", DemangledName(typeid(exception))},
                                            {"message", exception.what()},
                                            {"userId", s.userId},
                                            {"customKeys", keys},
                                            {"logs", s.crashLogs},
                                            {"sent", s.crashlyticsCollection}});
}

}  // namespace engine
