#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// What the SDK reports of one ad: the loaded ad, its display, its paid impression.
struct MaxAdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;     // the format's label, MaxAdFormats::Label
  std::string networkName;  // the ad network that served it
  std::string networkPlacement;
  std::string placement;  // the placement given to the show call; empty for loads and banners
  std::string creativeIdentifier;
  double revenue = 0.0;  // US dollars, for this impression
  std::string revenuePrecision = "exact";

  nlohmann::ordered_json ToJson() const;
};

}  // namespace engine
