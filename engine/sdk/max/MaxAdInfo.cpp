/*
 * Turns an ad info into a JSON object; the ordered type keeps the keys in the order written here
 * instead of sorting them by name.
 */
#include "engine/sdk/max/MaxAdInfo.h"

namespace engine {

nlohmann::ordered_json MaxAdInfo::ToJson() const {
  return {{"adUnitIdentifier", adUnitIdentifier},
          {"adFormat", adFormat},
          {"networkName", networkName},
          {"networkPlacement", networkPlacement},
          {"placement", placement},
          {"creativeIdentifier", creativeIdentifier},
          {"revenue", revenue},
          {"revenuePrecision", revenuePrecision}};
}

}  // namespace engine
