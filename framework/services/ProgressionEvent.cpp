/*
 * Keeps an event's free parameters in one JSON object and turns its numbers into the text of
 * ProgressionValue. AddParam puts values in and Find looks them up for the other accessors. On the
 * way out, the numeric parameters join duration and attempt through ProgressionEventExtension,
 * while NonNumericEventParams gives the rest.
 */
#include "framework/services/ProgressionEvent.h"

#include <exception>

#include "framework/common/TextHelpers.h"
#include "framework/services/ProgressionEventExtension.h"

namespace RuzaduVaved::Framework::Analytics {

namespace {
using Common::TextHelpers;
}

bool ProgressionEvent::HasParam(const std::string& name) const { return Find(name) != nullptr; }

// The pointer refers into EventParams, whose ordered members sit in a vector, so adding a
// parameter can invalidate it.
const ParamValue* ProgressionEvent::Find(const std::string& name) const {
  if (!EventParams.is_object()) return nullptr;
  auto it = EventParams.find(name);
  return it == EventParams.end() ? nullptr : &*it;
}

void ProgressionEvent::AddParam(const std::string& name, const ParamValue& value, bool overrideExisting) {
  if (value.is_null()) return;
  // EventParams is public and may have been set to null or another kind; that content is replaced
  // by an empty object.
  if (!EventParams.is_object()) EventParams = ExtraParams::object();
  if (HasParam(name) && !overrideExisting) return;
  EventParams[name] = value;
}

void ProgressionEvent::AddParams(const ExtraParams& parameters, bool overrideExisting) {
  if (!parameters.is_object()) return;
  for (const auto& [name, value] : parameters.items()) AddParam(name, value, overrideExisting);
}

std::vector<ProgressionEventJsonItem::Measure> ProgressionEvent::ProgressionMeasures() const {
  return {{"duration", static_cast<double>(duration)}, {"attempt", static_cast<double>(attempt)}};
}

ProgressionEvent::NumericParams ProgressionEvent::NumericEventParams() const {
  NumericParams out;
  if (!EventParams.is_object()) return out;
  for (const auto& [name, value] : EventParams.items()) {
    // Integers become doubles here, so magnitudes above 2^53 may lose precision.
    if (ProgressionEventExtension::IsNumeric(value)) out[name] = value.get<double>();
  }
  return out;
}

ExtraParams ProgressionEvent::NonNumericEventParams() const {
  ExtraParams out = ExtraParams::object();
  if (!EventParams.is_object()) return out;
  for (const auto& [name, value] : EventParams.items()) {
    if (!ProgressionEventExtension::IsNumeric(value)) out[name] = value;
  }
  return out;
}

std::string ProgressionEvent::ProgressionValue() const {
  nlohmann::ordered_json items = nlohmann::ordered_json::array();
  for (const auto& item : ProgressionEventExtension::ToJsonModel(NumericEventParams(), *this)) {
    // With type "end", duration 12.5, attempt 1 and a parameter score of 0, the text is
    // [{"key":"end_duration","value":12.5},{"key":"end_attempt","value":1.0}]; score is dropped.
    if (item.value == 0.0) continue;
    nlohmann::ordered_json entry = nlohmann::ordered_json::object();
    entry["key"] = item.key;
    entry["value"] = item.value;
    items.push_back(std::move(entry));
  }
  return items.dump();
}

std::string ProgressionEvent::ToString() const {
  // dump throws on text that is not valid UTF-8, so the fallback returns Progression02 without
  // serializing again.
  try {
    return "Progression01: " + TextHelpers::ToLower(Progression01) +
           " -- Progression02: " + TextHelpers::ToLower(Progression02) + " -- ProgressionType: " + ProgressionType +
           " -- ProgressionValue: " + ProgressionValue() + " -- EventParams: " + EventParams.dump();
  } catch (const std::exception&) {
    return "Something went wrong while serializing event: " + Progression02;
  }
}

}  // namespace RuzaduVaved::Framework::Analytics
