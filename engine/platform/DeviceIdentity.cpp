/*
 * Supplies a device id and an advertising id that stay the same between runs by storing both in
 * one JSON file in the data folder. The first request loads the file, or makes new ids and writes
 * them. The device id is returned directly, while the advertising id comes later through the
 * callback queue, shaped by the settings. All of it shares one process-wide identity.
 */
#include "engine/platform/DeviceIdentity.h"

#include <algorithm>
#include <cstdint>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/CallbackQueue.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

struct Settings {
  bool trackingEnabled = true;
  std::string error;
  double latency = 0.05;
};

struct Identity {
  bool loaded = false;
  std::string folder;
  std::string deviceId;
  std::string advertisingId;
  // Replaces only the device id; the advertising id ignores it.
  std::optional<std::string> overrideId;
  Settings settings;
};

Identity& TheIdentity() {
  static Identity identity;
  return identity;
}

std::string RandomHex(std::size_t digits) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device device;
  std::string out;
  out.reserve(digits);
  // Each random value yields eight digits, lowest four bits first, so 32 digits take four values.
  while (out.size() < digits) {
    std::uint32_t bits = device();
    for (int i = 0; i < 8 && out.size() < digits; ++i, bits >>= 4) out.push_back(kHex[bits & 0xFu]);
  }
  return out;
}

// A version 4 UUID.
std::string RandomUuid() {
  std::string h = RandomHex(32);
  h[12] = '4';
  // Sets the variant digit while keeping two random bits: 'e' is index 14, 14 & 3 is 2, which
  // picks 'a'.
  h[16] = "89ab"[std::string_view("0123456789abcdef").find(h[16]) & 3u];
  return h.substr(0, 8) + "-" + h.substr(8, 4) + "-" + h.substr(12, 4) + "-" + h.substr(16, 4) + "-" + h.substr(20);
}

bool IsHex(std::string_view text) {
  // Upper-case digits are rejected, matching what RandomHex produces.
  return std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool IsDeviceId(const std::string& id) { return id.size() == 32 && IsHex(id); }

bool IsUuid(const std::string& id) {
  if (id.size() != 36) return false;
  for (std::size_t i = 0; i < id.size(); ++i) {
    bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? id[i] != '-' : !IsHex(std::string_view(&id[i], 1))) return false;
  }
  return true;
}

// True when the file held both identifiers.
bool Read(Identity& s, const std::string& path, std::string& why) {
  auto text = Files::ReadText(path, &why);
  if (!text) return false;
  // With exceptions off, bad JSON gives a discarded value. That is not an object, so both fields
  // read as empty and fail the check below.
  auto doc = nlohmann::json::parse(*text, nullptr, false);
  auto field = [&doc](const char* name) {
    auto it = doc.is_object() ? doc.find(name) : doc.end();
    return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  std::string deviceId = field("deviceUniqueIdentifier");
  std::string advertisingId = field("advertisingIdentifier");
  if (!IsDeviceId(deviceId) || !IsUuid(advertisingId)) {
    why = doc.is_discarded() ? "not valid JSON" : "no valid identifiers";
    return false;
  }
  // Assigned only once both are valid, so a failed read leaves the identity as it was.
  s.deviceId = std::move(deviceId);
  s.advertisingId = std::move(advertisingId);
  return true;
}

void Load(Identity& s) {
  const std::string& folder = Application::persistentDataPath();
  // A changed data folder forces a reload, since the ids belong to the folder they are stored in.
  if (s.loaded && s.folder == folder) return;
  // Set before reading, so a failure is not retried and the ids made below hold for as long as the
  // folder stays the same.
  s.loaded = true;
  s.folder = folder;
  s.deviceId.clear();
  s.advertisingId.clear();
  bool canWrite = !folder.empty();
  std::string path = canWrite ? Files::Join(folder, DeviceIdentity::kFileName) : std::string();
  if (canWrite && Files::Exists(path)) {
    std::string why;
    if (Read(s, path, why)) return;
    std::string moved = Files::Rename(path, path + ".corrupt");
    // If the bad file could not be moved aside, it is not overwritten, and the new ids stay in
    // memory.
    canWrite = moved.empty();
    Log::Error("DeviceIdentity: " + path + " is unreadable (" + why + "); " +
               (canWrite ? "moved it aside and made new identifiers" : "could not move it aside (" + moved + ")"));
  }
  // Both ids are made anew even if only one in the file was invalid.
  s.deviceId = RandomHex(32);
  s.advertisingId = RandomUuid();
  if (!canWrite) return;
  nlohmann::ordered_json doc = {{"deviceUniqueIdentifier", s.deviceId}, {"advertisingIdentifier", s.advertisingId}};
  if (std::string error = AtomicFile::Write(path, doc.dump(2) + "\n"); !error.empty()) {
    Log::Warning("DeviceIdentity: cannot store the identifiers (" + error + "); they last for this run only");
  }
}

}  // namespace

std::string DeviceIdentity::deviceUniqueIdentifier() {
  Identity& s = TheIdentity();
  // Checked before loading, so an override leaves the disk untouched.
  if (s.overrideId) return *s.overrideId;
  Load(s);
  return s.deviceId;
}

bool DeviceIdentity::RequestAdvertisingIdentifierAsync(AdvertisingIdCallback callback) {
  // False means the callback will not be called.
  if (Application::platform() == RuntimePlatform::LinuxPlayer) return false;
  Identity& s = TheIdentity();
  Load(s);
  std::string id = s.settings.trackingEnabled ? s.advertisingId : std::string(kZeroAdvertisingId);
  bool tracking = s.settings.trackingEnabled;
  std::string error = s.settings.error;
  // A configured error wins over the tracking setting: the id is emptied and tracking is reported
  // as off.
  if (!error.empty()) {
    id.clear();
    tracking = false;
  }
  // The answer is captured by value now, so settings changed during the delay affect only later
  // requests. An infinite latency means no answer comes, though the request still returns true.
  CallbackQueue::Post(s.settings.latency, [callback = std::move(callback), id, tracking, error] {
    if (callback) callback(id, tracking, error);
  });
  return true;
}

void DeviceIdentity::SetAdvertisingTrackingEnabled(bool enabled) { TheIdentity().settings.trackingEnabled = enabled; }
void DeviceIdentity::SetAdvertisingIdentifierError(std::string error) {
  TheIdentity().settings.error = std::move(error);
}
void DeviceIdentity::SetAdvertisingIdentifierLatency(double seconds) { TheIdentity().settings.latency = seconds; }
void DeviceIdentity::SetDeviceUniqueIdentifierOverride(std::optional<std::string> id) {
  TheIdentity().overrideId = std::move(id);
}
// Forgets the loaded state but leaves the file, so the next request reads the stored ids again.
void DeviceIdentity::ResetForTests() { TheIdentity() = Identity{}; }

}  // namespace engine
