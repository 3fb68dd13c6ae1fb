/*
 * Flattens an event's measures and numeric parameters into one list of keyed items. The overload
 * taking the event adds the measures, then appends what the other overload builds from the
 * parameters with the same type.
 */
#include "framework/services/ProgressionEventExtension.h"

namespace RuzaduVaved::Framework::Analytics {

std::vector<ProgressionEventJsonItem> ProgressionEventExtension::ToJsonModel(
    const ProgressionEvent::NumericParams& numericParameters, const ProgressionEvent& instance) {
  std::optional<std::string> type;
  if (!instance.ProgressionType.empty()) type = instance.ProgressionType;
  std::vector<ProgressionEventJsonItem> items;
  for (const auto& [name, value] : instance.ProgressionMeasures()) items.emplace_back(name, value, type);
  // Equal names are not merged: a parameter "attempt" yields a second item with the measure's key.
  for (auto& item : ToJsonModel(numericParameters, type)) items.push_back(std::move(item));
  return items;
}

std::vector<ProgressionEventJsonItem> ProgressionEventExtension::ToJsonModel(
    const ProgressionEvent::NumericParams& numericParameters, const std::optional<std::string>& type) {
  std::vector<ProgressionEventJsonItem> items;
  for (const auto& [name, value] : numericParameters) items.emplace_back(name, value, type);
  return items;
}

}  // namespace RuzaduVaved::Framework::Analytics
