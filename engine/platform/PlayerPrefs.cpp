/*
 * Holds typed preferences in one process-wide store and mirrors them to a JSON file. Getters,
 * setters, deletes and Save all start at Ready, which attaches the autosave module to the running
 * engine and loads the file when the store is new or the data folder has changed. Changes touch
 * memory only and raise a dirty flag; Save encodes the entries in insertion order, writes them and
 * lowers the flag once the write succeeded. A file that fails to decode is moved aside, while one
 * that cannot be read or moved sets a blocked flag that stops later saves.
 */
#include "engine/platform/PlayerPrefs.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <unordered_map>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Invariant.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Files.h"
#include "engine/platform/PrintableText.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;
using Value = std::variant<int, float, std::string>;

struct Entry {
  Value value;
  std::uint64_t order;  // insertion order, kept in the file
};

// The is_transparent tag, together with std::equal_to<> in the map, lets find take a string_view
// without building a std::string for each lookup.
struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

struct Store {
  bool loaded = false;
  std::string folder;  // the data folder the entries came from
  std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> entries;
  std::uint64_t nextOrder = 0;
  // Raised when an entry is added, changed or removed; while it is false, Save has nothing to
  // write.
  bool dirty = false;
  bool blocked = false;  // an unreadable file is still in place: never write over it
  bool warnedNoFolder = false;
};

Store& TheStore() {
  static Store store;
  return store;
}

// Saves when the engine it belongs to pauses or quits; lives and dies with that engine.
class PrefsAutoSave final : public EngineModule {
 public:
  explicit PrefsAutoSave(Engine& engine)
      : pause_(engine.pauseChanged().Subscribe([](bool paused) {
          if (paused) PlayerPrefs::Save();
        })),
        quit_(engine.quitting().Subscribe([] { PlayerPrefs::Save(); })) {}

 private:
  ScopedSubscription pause_;
  ScopedSubscription quit_;
};

std::string FilePath(const Store& s) { return Files::Join(s.folder, PlayerPrefs::kFileName); }

// The damaged file goes to prefs.json.corrupt, or a fresh name when an earlier copy is there.
void MoveAside(Store& s, const std::string& path, const std::string& reason) {
  std::string aside;
  std::string error = Files::MoveAside(path, ".corrupt", aside);
  if (error.empty()) {
    Log::Error("PlayerPrefs: " + PrintableText::Escape(path) + " is unreadable (" + PrintableText::Escape(reason) +
               "); moved it to " + PrintableText::Escape(aside) + " and started with empty preferences");
  } else {
    s.blocked = true;
    Log::Error("PlayerPrefs: " + PrintableText::Escape(path) + " is unreadable (" + PrintableText::Escape(reason) +
               ") and could not be moved aside (" + PrintableText::Escape(error) +
               "); preferences will not be saved over it");
  }
}

// Reads one {"t": type, "v": value} object and assigns value only on success. A number of the
// wrong kind or out of range is refused, not clamped, and one refusal makes Decode treat the whole
// file as damaged.
bool DecodeEntry(const Json& item, Value& value) {
  if (!item.is_object()) return false;
  auto type = item.find("t");
  auto v = item.find("v");
  if (type == item.end() || v == item.end() || !type->is_string()) return false;
  const auto& name = type->get_ref<const std::string&>();
  if (name == "int") {
    // The parser stores non-negative integers as unsigned, so they are tested first; 2147483648 is
    // refused here instead of wrapping to a negative int. Negative numbers take the signed branch
    // below.
    if (v->is_number_unsigned()) {
      auto u = v->get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
      value = static_cast<int>(u);
      return true;
    }
    if (!v->is_number_integer()) return false;
    auto i = v->get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
    value = static_cast<int>(i);
    return true;
  }
  if (name == "float") {
    if (v->is_string()) {
      // Only the texts written for values JSON has no number for.
      const auto& text = v->get_ref<const std::string&>();
      float f = 0;
      if ((text != "NaN" && text != "Infinity" && text != "-Infinity") ||
          !Invariant::TryParseFloat(text, f, Invariant::NonFinite::Accept)) {
        return false;
      }
      value = f;
      return true;
    }
    if (!v->is_number()) return false;
    auto d = v->get<double>();
    auto f = static_cast<float>(d);
    // A number such as 1e39 fits a double but is infinite as a float. It is refused, because
    // non-finite values are accepted only as the texts above.
    if (!std::isfinite(f)) return false;
    value = f;
    return true;
  }
  if (name == "string") {
    if (!v->is_string()) return false;
    value = v->get<std::string>();
    return true;
  }
  return false;
}

bool Decode(Store& s, const std::string& text, std::string& error) {
  try {
    // With exceptions turned off, malformed text comes back as a discarded value; the catch below
    // is for anything else that throws.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
      error = "not valid JSON";
      return false;
    }
    if (!doc.is_object()) {
      error = "not a JSON object";
      return false;
    }
    for (const auto& [key, item] : doc.items()) {
      Value value;
      if (!DecodeEntry(item, value)) {
        error = "bad entry \"" + key + "\"";
        return false;
      }
      // ordered_json yields the members in file order, so the numbers given here carry that order
      // over to the next save.
      s.entries.insert_or_assign(key, Entry{std::move(value), s.nextOrder++});
    }
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

// Starts from a fresh store, so entries, the dirty flag and a block that belonged to another
// folder do not carry over. The loaded flag is set before the early returns; otherwise a missing
// or unreadable file would be tried again on every access.
void Load(Store& s, const std::string& folder) {
  s = Store{};
  s.loaded = true;
  s.folder = folder;
  if (folder.empty()) return;
  std::string path = Files::FollowLinks(FilePath(s));
  std::string error;
  // A missing file is an ordinary first run: the store stays empty, nothing is logged and saving
  // remains allowed.
  if (Files::Missing(path, &error)) return;
  auto text = error.empty() ? Files::ReadText(path, &error) : std::nullopt;
  if (!text) {
    // Not damage: the file may be whole, so it stays where it is and is not written over.
    s.blocked = true;
    Log::Error("PlayerPrefs: cannot read " + PrintableText::Escape(error) +
               "; it is left as it is and preferences are not saved in this run");
    return;
  }
  if (Decode(s, *text, error)) return;
  // Decoding may have stopped halfway. If the third entry is bad, the two before it are already in
  // the map and must go too, so that the store really starts empty.
  s.entries.clear();
  s.nextOrder = 0;
  MoveAside(s, path, error);
}

// The module is looked up on every access because a new engine starts without one. Preferences
// used before an engine runs get their autosave from the first access made while it is current.
Store& Ready() {
  if (Engine* engine = Engine::currentOrNull(); engine && !engine->FindModule<PrefsAutoSave>()) {
    engine->Module<PrefsAutoSave>();
  }
  Store& s = TheStore();
  const std::string& folder = Application::persistentDataPath();
  if (!s.loaded || s.folder != folder) Load(s, folder);
  return s;
}

// Floats are compared by their bits. Setting the same NaN again therefore leaves the store clean,
// although NaN != NaN, while going from 0.0 to -0.0 counts as a change and is saved.
bool SameValue(const Value& a, const Value& b) {
  if (a.index() != b.index()) return false;
  if (const auto* f = std::get_if<float>(&a)) {
    return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
  return a == b;
}

// An existing key keeps its order number even when the new value has another type, so its place in
// the file does not move. Writing an equal value does not raise the dirty flag.
void Set(std::string_view key, Value value) {
  Store& s = Ready();
  auto it = s.entries.find(key);
  if (it == s.entries.end()) {
    s.entries.emplace(std::string(key), Entry{std::move(value), s.nextOrder++});
    s.dirty = true;
  } else if (!SameValue(it->second.value, value)) {
    it->second.value = std::move(value);
    s.dirty = true;
  }
}

// Null for a missing key and for a value of another type: get_if checks the held alternative and
// converts nothing, so an int is not found as a float. The pointer leads into the store and must
// be used before the entry is changed or erased.
template <class T>
const T* Find(std::string_view key) {
  Store& s = Ready();
  auto it = s.entries.find(key);
  return it == s.entries.end() ? nullptr : std::get_if<T>(&it->second.value);
}

// What the file shows for a float: its shortest text read as a double, unless that double
// would round back to a neighbouring float, when the float's exact value is kept instead.
double StoredFloat(float f) {
  // For 0.1f the text "0.1" gives the double 0.1, which rounds back to the same float, so the file
  // shows 0.1 and not 0.10000000149011612.
  double shown = 0;
  if (Invariant::TryParseDouble(Invariant::ToString(f), shown) &&
      std::bit_cast<std::uint32_t>(static_cast<float>(shown)) == std::bit_cast<std::uint32_t>(f)) {
    return shown;
  }
  return static_cast<double>(f);
}

std::string Encode(const Store& s) {
  // The hash map has no useful order, so pointers to its entries are sorted by insertion number.
  // They stay valid only as long as the map is not modified.
  std::vector<std::pair<const std::string*, const Entry*>> ordered;
  ordered.reserve(s.entries.size());
  for (const auto& [key, entry] : s.entries) ordered.emplace_back(&key, &entry);
  std::sort(ordered.begin(), ordered.end(),
            [](const auto& a, const auto& b) { return a.second->order < b.second->order; });
  Json doc = Json::object();
  for (const auto& [key, entry] : ordered) {
    Json item = Json::object();
    if (const auto* i = std::get_if<int>(&entry->value)) {
      item["t"] = "int";
      item["v"] = *i;
    } else if (const auto* f = std::get_if<float>(&entry->value)) {
      item["t"] = "float";
      if (std::isfinite(*f)) {
        item["v"] = StoredFloat(*f);
      } else {
        // JSON has no NaN or infinity. The text written here has to be one of the three that
        // DecodeEntry accepts, or the next load would reject the file.
        item["v"] = Invariant::ToString(*f);
      }
    } else {
      item["t"] = "string";
      item["v"] = std::get<std::string>(entry->value);
    }
    doc[*key] = std::move(item);
  }
  // By default dump throws on a string that is not valid UTF-8. With replace, the bad bytes become
  // U+FFFD in the file, while memory keeps the original string.
  return doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  const int* v = Find<int>(key);
  return v ? *v : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  const float* v = Find<float>(key);
  return v ? *v : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string* v = Find<std::string>(key);
  return v ? *v : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
  Store& s = Ready();
  return s.entries.find(key) != s.entries.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  Store& s = Ready();
  auto it = s.entries.find(key);
  if (it == s.entries.end()) return;
  s.entries.erase(it);
  s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
  Store& s = Ready();
  if (s.entries.empty()) return;
  s.entries.clear();
  s.dirty = true;
}

// A clean store succeeds before the folder and the block are looked at, so false means that
// changes are still waiting in memory.
bool PlayerPrefs::Save() {
  Store& s = Ready();
  if (!s.dirty) return true;
  if (s.folder.empty()) {
    // Save runs at every pause, so the flag limits this warning to one per loaded store.
    if (!s.warnedNoFolder) Log::Warning("PlayerPrefs: no data folder is set; preferences are kept in memory only");
    s.warnedNoFolder = true;
    return false;
  }
  std::string path = FilePath(s);
  if (s.blocked) {
    Log::Error("PlayerPrefs: not saved, the unreadable " + PrintableText::Escape(path) + " is still in the way");
    return false;
  }
  std::string error;
  try {
    // The text is complete before the disk is touched, so an exception while encoding leaves the
    // existing file as it was.
    std::string text = Encode(s);
    error = Files::MakeFolders(s.folder);
    if (error.empty()) error = AtomicFile::Write(path, text);
  } catch (const std::exception& e) {
    error = e.what();
  }
  if (!error.empty()) {
    Log::Error("PlayerPrefs: could not save: " + error);
    return false;
  }
  // Reached only after a successful write; the failing paths leave the flag up, which is what
  // makes the next Save try again.
  s.dirty = false;
  return true;
}

void PlayerPrefs::ResetForTests() { TheStore() = Store{}; }

}  // namespace engine
