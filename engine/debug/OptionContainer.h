#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/debug/DebugOption.h"

namespace engine {

// A set of debug options that can be added to and removed from the panel (DebugOptions) at run
// time, and filled or emptied while it is there. An options object either fills one or derives
// from it. Adding a name that exists replaces the older option.
class OptionContainer {
 public:
  explicit OptionContainer(std::string name = {});
  virtual ~OptionContainer();
  OptionContainer(const OptionContainer&) = delete;
  OptionContainer& operator=(const OptionContainer&) = delete;

  const std::string& name() const { return name_; }

  // A property without a setter is read-only.
  DebugOption& AddBool(std::string name, std::function<bool()> get, std::function<void(bool)> set = nullptr);
  DebugOption& AddInt(std::string name, std::function<long long()> get, std::function<void(long long)> set = nullptr);
  DebugOption& AddFloat(std::string name, std::function<double()> get, std::function<void(double)> set = nullptr);
  DebugOption& AddText(std::string name, std::function<std::string()> get,
                       std::function<void(std::string)> set = nullptr);
  DebugOption& AddEnum(std::string name, std::vector<std::pair<std::string, long long>> members,
                       std::function<long long()> get, std::function<void(long long)> set = nullptr);
  template <class E>
  DebugOption& AddEnum(std::string name, std::vector<std::pair<std::string, E>> members, std::function<E()> get,
                       std::function<void(E)> set = nullptr) {
    std::vector<std::pair<std::string, long long>> values;
    for (auto& [member, value] : members) values.emplace_back(std::move(member), static_cast<long long>(value));
    std::function<void(long long)> write;
    if (set) write = [set = std::move(set)](long long v) { set(static_cast<E>(v)); };
    return AddEnum(std::move(name), std::move(values), [get = std::move(get)] { return static_cast<long long>(get()); },
                   std::move(write));
  }
  DebugOption& AddAction(std::string name, std::function<void()> action);

  bool Remove(std::string_view name);
  void Clear();

  // In the order added.
  std::vector<DebugOption*> options() const;
  DebugOption* Find(std::string_view name) const;
  bool empty() const { return options_.empty(); }

  // Tells the panel that the property `name` changed, so it shows the new value.
  void OnPropertyChanged(const std::string& name) { PropertyChanged.Raise(name); }

  Event<const std::string&> PropertyChanged;
  // Options were added or removed.
  Event<> OptionsChanged;

 private:
  DebugOption& Add(std::string name, OptionKind kind);

  std::string name_;
  std::vector<std::unique_ptr<DebugOption>> options_;
};

}  // namespace engine
