/*
 * Picks the callback group of an ad format, so that code holding a format at run time can raise
 * the right events.
 */
#include "engine/sdk/max/MaxSdkCallbacks.h"

namespace engine {

MaxAdCallbacks& MaxSdkCallbacks::For(MaxAdFormat format) {
  switch (format) {
    case MaxAdFormat::Banner:
      return Banner;
    case MaxAdFormat::Interstitial:
      return Interstitial;
    case MaxAdFormat::Rewarded:
      return Rewarded;
    // MRec leaves the switch for the final return, which gives every path a result.
    case MaxAdFormat::MRec:
      break;
  }
  return MRec;
}

}  // namespace engine
