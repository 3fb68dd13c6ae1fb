#pragma once

#include <string>
#include <string_view>

namespace engine {

// Typed key-value preferences of the player, kept in memory and stored as prefs.json in
// the data folder. They load on first use from Application::persistentDataPath() (and
// again if that folder changes); Save writes them atomically, and runs by itself when the
// running engine pauses or quits. With no data folder set they live in memory only.
// A getter on a missing key or a key of another type returns the default. A damaged
// prefs.json is moved to prefs.json.corrupt (or prefs.json.corrupt.1, ... when that is
// taken) and the preferences start empty; one that cannot be opened or read, or moved aside,
// is never written over. Main thread only.
class PlayerPrefs {
 public:
  static constexpr std::string_view kFileName = "prefs.json";

  static void SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes the preferences if they changed since the last load or save. False, and a log
  // line saying why, when they could not be stored; the next Save tries again.
  static bool Save();

  // Forgets what is in memory, as a restart of the program would; the next use loads again.
  static void ResetForTests();
};

}  // namespace engine
