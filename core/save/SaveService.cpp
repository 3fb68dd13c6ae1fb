/*
 * Holds one store in memory and ties it to its file. Lookups, changes and writes first make sure
 * the file has been read; changes then stay in memory until Write replaces the file, which the
 * pause and quit handlers set up by Initialize trigger. The read and keepFile flags steer this:
 * read stops a second load from replacing changes in memory, and keepFile blocks writing while the
 * disk holds a file that could not be loaded or moved aside. Failures to read or write end as log
 * lines.
 */
#include "core/save/SaveService.h"

#include <cmath>
#include <exception>

#include "core/save/ApplicationTracker.h"
#include "core/save/SaveFileFormat.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Files.h"
#include "engine/platform/PrintableText.h"

namespace RuzaduVaved::SaveSystem {

namespace {

struct State {
  SaveData data;
  bool read = false;
  // An unreadable Save.dat could not be moved aside: writing would destroy it.
  bool keepFile = false;
  engine::ScopedSubscription onPause;
  engine::ScopedSubscription onQuit;
};

State& TheState() {
  static State state;
  return state;
}

// Read sets the flag before it does anything else, so the Write it makes on a first run comes
// through here without starting another Read.
void EnsureRead() {
  if (!TheState().read) SaveService::Read();
}

// The damaged file goes to Save.dat.corrupt, or a fresh name when an earlier copy is there.
void MoveAside(const std::string& path) {
  std::string aside;
  std::string error = engine::Files::MoveAside(path, SaveService::CorruptSuffix, aside);
  if (error.empty()) {
    engine::Log::Warning("Moved the unreadable save file to " + engine::PrintableText::Escape(aside));
  } else {
    TheState().keepFile = true;
    engine::Log::Error("Could not move the unreadable save file " + engine::PrintableText::Escape(path) + " aside (" +
                       engine::PrintableText::Escape(error) + "); it will not be written over");
  }
}

}  // namespace

const std::string& SaveService::SaveLocation() { return engine::Application::persistentDataPath(); }

std::string SaveService::SaveFullPath() {
  if (SaveLocation().empty()) return {};
  return engine::Files::Join(SaveLocation(), std::string(SaveFileName) + std::string(SaveExtension));
}

// The pointer leads into the store's vector, so use it before the next Set, Delete or Read, which
// may move or destroy the value.
const SaveData::Value* SaveService::Find(std::string_view key) {
  EnsureRead();
  if (key.empty()) return nullptr;
  return TheState().data.Find(key);
}

// `asked` is the caller's default wrapped as a value; only its type is used, to name it in the
// message.
void SaveService::WrongType(std::string_view key, const SaveData::Value& stored, const SaveData::Value& asked) {
  engine::Log::Warning("Save value " + std::string(key) + " is a " + std::string(SaveFileFormat::TypeName(stored)) +
                       ", not a " + std::string(SaveFileFormat::TypeName(asked)) + "; using the default");
}

void SaveService::Store(std::string_view key, SaveData::Value value) {
  if (key.empty()) {
    engine::Log::Info("Key is null or empty");
    return;
  }
  // An infinity or NaN would be written as "inf" or "nan", which the parser rejects, and one such
  // value would make the whole file unreadable at the next start.
  bool finite = true;
  if (const float* f = std::get_if<float>(&value)) finite = std::isfinite(*f);
  if (const double* d = std::get_if<double>(&value)) finite = std::isfinite(*d);
  if (!finite) {
    engine::Log::Warning("Value of " + std::string(key) + " is not a finite number and is not stored");
    return;
  }
  EnsureRead();
  TheState().data.Set(key, std::move(value));
}

void SaveService::Set(std::string_view key, const char* value) {
  if (key.empty()) {
    engine::Log::Info("Key is null or empty");
    return;
  }
  if (!value) {
    engine::Log::Info("Value is null");
    return;
  }
  Store(key, std::string(value));
}

bool SaveService::Has(std::string_view key) { return Find(key) != nullptr; }

// Reading first matters: on a store not yet loaded there would be nothing to remove, and the later
// load would bring the key back.
void SaveService::Delete(std::string_view key) {
  EnsureRead();
  if (!key.empty()) TheState().data.Remove(key);
}

void SaveService::Read() {
  State& s = TheState();
  s.data.Clear();
  s.read = true;
  s.keepFile = false;
  std::string path = SaveFullPath();
  if (path.empty()) {
    engine::Log::Warning("No data folder is set: the save data stays in memory");
    return;
  }
  try {
    // A link is kept: the file it leads to is read, moved aside and written.
    std::string file = engine::Files::FollowLinks(path);
    std::string error;
    if (engine::Files::Missing(file, &error)) {
      engine::Log::Info("App is running for the first time...");
      Write();
      return;
    }
    // An error left by the Missing test skips the read, and the empty result takes the same path
    // as a failed read.
    auto text = error.empty() ? engine::Files::ReadText(file, &error) : std::nullopt;
    if (!text) {
      // Not damage: the file may be whole. Leave it for the player to put right.
      s.keepFile = true;
      engine::Log::Error("Reading error: " + engine::PrintableText::Escape(error) +
                         "; the save file is left as it is and not written in this run");
      return;
    }
    SaveData loaded;
    if (SaveFileFormat::Read(*text, loaded, error)) {
      s.data = std::move(loaded);
      engine::Log::Info("Reading save data from disk...");
      return;
    }
    engine::Log::Error("Reading error: " + engine::PrintableText::Escape(error));
    // The text was read but is not a valid store. The run goes on with an empty one, and the next
    // Write may create a new file if MoveAside succeeds.
    s.data.Clear();
    MoveAside(file);
  } catch (const std::exception& e) {
    s.data.Clear();
    // An exception leaves it unknown how far the work got, so the file is treated as possibly
    // whole and protected from writing.
    s.keepFile = true;
    engine::Log::Error(std::string("Reading error: ") + engine::PrintableText::Escape(e.what()) +
                       "; the save file is left as it is and not written in this run");
  }
}

// The whole body, EnsureRead included, sits inside the try because pause and quit handlers call
// this, and an exception would escape into the event being raised.
void SaveService::Write() {
  try {
    EnsureRead();
    State& s = TheState();
    std::string path = SaveFullPath();
    if (path.empty()) return;
    if (s.keepFile) {
      engine::Log::Error("Writing error: " + engine::PrintableText::Escape(path) +
                         " could not be read or moved aside and is kept as it is");
      return;
    }
    std::string error = engine::AtomicFile::Write(path, SaveFileFormat::Write(s.data));
    if (!error.empty()) {
      engine::Log::Error("Writing error: " + engine::PrintableText::Escape(error));
      return;
    }
    engine::Log::Info("Writing save data to disk...");
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Writing error: ") + e.what());
  } catch (...) {
    engine::Log::Error("Writing error: unknown failure");
  }
}

bool SaveService::HasSave() {
  std::string path = SaveFullPath();
  return !path.empty() && engine::Files::Exists(path);
}

void SaveService::DeleteSave(bool loggingEnabled) {
  State& s = TheState();
  s.data.Clear();
  // Counts the emptied store as loaded; otherwise the next lookup would read the file again, and
  // if the deletion failed, the old values would return.
  s.read = true;
  std::string path = SaveFullPath();
  if (!HasSave()) {
    engine::Log::Info("There is no save data to delete!");
    return;
  }
  std::string error = engine::Files::Delete(path);
  if (!error.empty()) engine::Log::Error("Deleting error: " + path + " - " + error);
  // Asks the disk rather than trusting the error text. The write block is lifted only once the
  // file is gone, when there is nothing left to protect.
  bool gone = !engine::Files::Exists(path);
  if (gone) s.keepFile = false;
  if (loggingEnabled && gone) engine::Log::Info("Save deleted successfully: " + path);
}

void SaveService::Initialize() {
  using ApplicationSystem::ApplicationTracker;
  State& s = TheState();
  s.onPause = ApplicationTracker::OnPause.Subscribe([] { Write(); });
  s.onQuit = ApplicationTracker::OnQuit.Subscribe([] { Write(); });
  Read();
}

// Data and flags stay as they are; Initialize calls Read, which empties the store and sets both
// flags anew.
void SaveService::ResetStaticState() {
  State& s = TheState();
  s.onPause.Reset();
  s.onQuit.Reset();
}

void SaveService::ResetForTests() {
  ResetStaticState();
  State& s = TheState();
  s.data.Clear();
  s.read = false;
  s.keepFile = false;
}

}  // namespace RuzaduVaved::SaveSystem
