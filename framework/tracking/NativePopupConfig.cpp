/*
 * Builds the popup's texts once at construction, reading the product name from Application at that
 * moment.
 */
#include "framework/tracking/NativePopupConfig.h"

#include "engine/core/Application.h"

namespace RuzaduVaved::Framework::AppTracking {

NativePopupConfig::NativePopupConfig() : NativePopupConfig("Agree", "Terms & Use") {}

// The four texts go in by position, so their order here must match what PopupData expects.
NativePopupConfig::NativePopupConfig(std::string grantedText, std::string deniedText)
    : MockPopup{"To play \"" + engine::Application::productName() +
                    "\" you must agree to the Terms and Use from the developer of this app.",
                "I agree to the Terms & Use", std::move(grantedText), std::move(deniedText)} {}

}  // namespace RuzaduVaved::Framework::AppTracking
