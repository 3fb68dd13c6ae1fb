#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/save/SaveData.h"

namespace RuzaduVaved::SaveSystem {

template <class T>
concept SaveValue = std::same_as<T, bool> || std::same_as<T, std::int32_t> || std::same_as<T, float> ||
                    std::same_as<T, double> || std::same_as<T, std::string>;

// The game's persistent key-value store, kept in Save.dat in the data folder. It is read once
// before the first scene and written when the application pauses or quits; Set changes only
// memory. Every key always holds one value type. Main thread only.
class SaveService {
 public:
  using SaveData = SaveSystem::SaveData;

  static constexpr std::string_view SaveFileName = "Save";
  static constexpr std::string_view SaveExtension = ".dat";
  static constexpr std::string_view CorruptSuffix = ".corrupt";

  // The data folder; empty when none is set, and then the store lives in memory only.
  static const std::string& SaveLocation();
  static std::string SaveFullPath();

  // The stored value, or `defaultValue` for an empty or missing key (and, with a log line,
  // for a value of another type). Reads the file first when the store was never read.
  template <SaveValue T>
  static T Get(std::string_view key, const T& defaultValue = T{}) {
    const SaveData::Value* stored = Find(key);
    if (!stored) return defaultValue;
    if (const T* typed = std::get_if<T>(stored)) return *typed;
    WrongType(key, *stored, SaveData::Value(defaultValue));
    return defaultValue;
  }
  static std::string Get(std::string_view key, const char* defaultValue) {
    return Get<std::string>(key, defaultValue ? std::string(defaultValue) : std::string());
  }

  // Stores the value under a non-empty key; NaN and infinities are refused with a log line.
  template <SaveValue T>
  static void Set(std::string_view key, const T& value) {
    Store(key, SaveData::Value(value));
  }
  // A null text is refused ("Value is null").
  static void Set(std::string_view key, const char* value);

  static bool Has(std::string_view key);
  static void Delete(std::string_view key);

  // Starts from an empty store and fills it from the file. A missing file is the first run and
  // is written at once; a damaged one is moved aside (Save.dat.corrupt, then
  // Save.dat.corrupt.1, ...) so that nothing writes over it; one that cannot be opened or read
  // is left where it is and not written in this run.
  static void Read();
  // Replaces the file with the whole store (atomically). Never throws.
  static void Write();
  static bool HasSave();
  static void DeleteSave(bool loggingEnabled);

  // Before the first scene: writes on every pause and at quit, then reads.
  static void Initialize();
  // Earliest start-up step: takes the pause and quit handlers off again.
  static void ResetStaticState();
  // As a restart of the program: handlers off and the store forgotten (tests).
  static void ResetForTests();

 private:
  static const SaveData::Value* Find(std::string_view key);
  static void Store(std::string_view key, SaveData::Value value);
  static void WrongType(std::string_view key, const SaveData::Value& stored, const SaveData::Value& asked);
};

}  // namespace RuzaduVaved::SaveSystem
