#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class OptionContainer;

enum class OptionKind { Bool, Int, Float, Text, Enum, Action };

// One row of the debug options panel: a property read and written through functions, or a
// parameterless action shown as a button. Made by OptionContainer's Add... calls; the Set... calls
// configure it in a chain:
//   options->AddFloat("TimeScale", get, set).SetCategory("Game").SetRange(0, 10).SetStep(0.1);
class DebugOption {
 public:
  DebugOption(const DebugOption&) = delete;
  DebugOption& operator=(const DebugOption&) = delete;

  DebugOption& SetCategory(std::string category);
  DebugOption& SetSortOrder(int order);
  DebugOption& SetDisplayName(std::string displayName);
  // Numbers only: values written are clamped into [min, max].
  DebugOption& SetRange(double min, double max);
  // Numbers only: the panel's increment.
  DebugOption& SetStep(double step);
  DebugOption& SetReadOnly(bool readOnly = true);

  const std::string& name() const { return name_; }
  const std::string& displayName() const { return displayName_.empty() ? name_ : displayName_; }
  const std::string& category() const { return category_; }
  int sortOrder() const { return sortOrder_; }
  OptionKind kind() const { return kind_; }
  // True for actions too: they have no value to write.
  bool readOnly() const;
  bool hasRange() const { return range_.has_value(); }
  double min() const { return range_ ? range_->first : 0.0; }
  double max() const { return range_ ? range_->second : 0.0; }
  double step() const { return step_; }
  // Member names of an enum option, in declaration order.
  std::vector<std::string> enumNames() const;
  OptionContainer* container() const { return container_; }

  // The value as text: "True"/"False", a number, the text, or an enum member's name; empty for
  // actions and when the getter fails.
  std::string GetText() const;
  // Parses and writes the value (numbers clamped into the range, enums by member name). A text that
  // does not parse, or a read-only option, leaves the value and returns false. A write raises the
  // container's PropertyChanged for this option.
  bool SetFromText(std::string_view text);
  // Runs an action; false for properties and when the action fails.
  bool Invoke();

 private:
  friend class OptionContainer;
  DebugOption(OptionContainer* container, std::string name, OptionKind kind);

  template <class Fn>
  bool Guarded(const char* what, Fn&& fn) const;
  bool Write(std::string_view text);

  OptionContainer* container_;
  std::string name_;
  std::string displayName_;
  std::string category_ = "Default";
  int sortOrder_ = 0;
  OptionKind kind_;
  bool readOnly_ = false;
  std::optional<std::pair<double, double>> range_;
  double step_ = 0.0;

  std::function<bool()> getBool_;
  std::function<void(bool)> setBool_;
  std::function<long long()> getInt_;
  std::function<void(long long)> setInt_;
  std::function<double()> getFloat_;
  std::function<void(double)> setFloat_;
  std::function<std::string()> getText_;
  std::function<void(std::string)> setText_;
  std::vector<std::pair<std::string, long long>> members_;  // enum members (values held as getInt_/setInt_)
  std::function<void()> action_;
};

}  // namespace engine
