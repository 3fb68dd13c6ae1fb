#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Identifiers of the device. The unique identifier is made at random on the first run and kept
// in device.json in the data folder, so it stays the same from run to run (with no data
// folder, for this process only); the advertising identifier is kept there too and is given
// only through the asynchronous request, whose answer comes on a later frame. An unreadable
// device.json is moved to device.json.corrupt and new identifiers are made. Main thread only.
class DeviceIdentity {
 public:
  static constexpr std::string_view kFileName = "device.json";
  static constexpr std::string_view kZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";

  // 32 lowercase hexadecimal digits, or the override; empty when the device reports none.
  static std::string deviceUniqueIdentifier();

  // (advertising id, tracking enabled, error text)
  using AdvertisingIdCallback = std::function<void(const std::string&, bool, const std::string&)>;
  // False, and no answer, on a platform without advertising ids (the desktop player). Otherwise
  // the answer comes after the set latency: the id (a lowercase UUID) with tracking enabled; the
  // id of zeros with tracking disabled when the user limits ad tracking; or no id and the set
  // error text. The answer follows the settings as they were at the request.
  static bool RequestAdvertisingIdentifierAsync(AdvertisingIdCallback callback);

  // The user's "limit ad tracking" switch, inverted (default on).
  static void SetAdvertisingTrackingEnabled(bool enabled);
  // A non-empty text makes requests answer with that error (default none).
  static void SetAdvertisingIdentifierError(std::string error);
  // Seconds of unscaled time before the answer (default 0.05).
  static void SetAdvertisingIdentifierLatency(double seconds);

  // Tests: the unique identifier the device reports instead; an empty text means none.
  static void SetDeviceUniqueIdentifierOverride(std::optional<std::string> id);
  // Forgets what is in memory and the settings, as a restart would; the next use reads the file.
  static void ResetForTests();
};

}  // namespace engine
