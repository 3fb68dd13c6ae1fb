/*
 * Owns a named set of options and raises OptionsChanged when its contents change. Each typed
 * Add... call creates the option through Add, stores its functions, raises the event and returns
 * the option for chained Set... calls. Options are held by unique_ptr, so their addresses survive
 * growth of the list; a pointer handed out ends with its option's removal, replacement or the
 * container's end.
 */
#include "engine/debug/OptionContainer.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

OptionContainer::OptionContainer(std::string name) : name_(std::move(name)) {}

OptionContainer::~OptionContainer() = default;

// Raises no event itself: the option has no functions yet, so the caller fills it in and then
// raises.
DebugOption& OptionContainer::Add(std::string name, OptionKind kind) {
  auto it = std::find_if(options_.begin(), options_.end(), [&](auto& o) { return o->name() == name; });
  if (it != options_.end()) {
    Log::Warning("Debug option '" + name + "' was added twice to '" + name_ + "'; the older one is replaced");
    // The older option is destroyed here, so pointers to it dangle. Its replacement goes to the
    // end of the order and inherits none of its settings.
    options_.erase(it);
  }
  // The constructor is private and open to this class as a friend; std::make_unique could not call
  // it.
  options_.push_back(std::unique_ptr<DebugOption>(new DebugOption(this, std::move(name), kind)));
  return *options_.back();
}

DebugOption& OptionContainer::AddBool(std::string name, std::function<bool()> get, std::function<void(bool)> set) {
  DebugOption& o = Add(std::move(name), OptionKind::Bool);
  o.getBool_ = std::move(get);
  o.setBool_ = std::move(set);
  // Raised last so that a listener reading the option finds its getter in place. Settings chained
  // onto the returned reference come later.
  OptionsChanged.Raise();
  return o;
}

DebugOption& OptionContainer::AddInt(std::string name, std::function<long long()> get,
                                     std::function<void(long long)> set) {
  DebugOption& o = Add(std::move(name), OptionKind::Int);
  o.getInt_ = std::move(get);
  o.setInt_ = std::move(set);
  OptionsChanged.Raise();
  return o;
}

DebugOption& OptionContainer::AddFloat(std::string name, std::function<double()> get,
                                       std::function<void(double)> set) {
  DebugOption& o = Add(std::move(name), OptionKind::Float);
  o.getFloat_ = std::move(get);
  o.setFloat_ = std::move(set);
  OptionsChanged.Raise();
  return o;
}

DebugOption& OptionContainer::AddText(std::string name, std::function<std::string()> get,
                                      std::function<void(std::string)> set) {
  DebugOption& o = Add(std::move(name), OptionKind::Text);
  o.getText_ = std::move(get);
  o.setText_ = std::move(set);
  OptionsChanged.Raise();
  return o;
}

DebugOption& OptionContainer::AddEnum(std::string name, std::vector<std::pair<std::string, long long>> members,
                                      std::function<long long()> get, std::function<void(long long)> set) {
  DebugOption& o = Add(std::move(name), OptionKind::Enum);
  // The members go in before the event too, so a listener can already turn the value into a name.
  o.members_ = std::move(members);
  o.getInt_ = std::move(get);
  o.setInt_ = std::move(set);
  OptionsChanged.Raise();
  return o;
}

DebugOption& OptionContainer::AddAction(std::string name, std::function<void()> action) {
  DebugOption& o = Add(std::move(name), OptionKind::Action);
  o.action_ = std::move(action);
  OptionsChanged.Raise();
  return o;
}

bool OptionContainer::Remove(std::string_view name) {
  auto it = std::find_if(options_.begin(), options_.end(), [&](auto& o) { return o->name() == name; });
  if (it == options_.end()) return false;
  // `name` may be a view of this option's own name, so it must not be read after the erase.
  options_.erase(it);
  OptionsChanged.Raise();
  return true;
}

void OptionContainer::Clear() {
  // Clearing an empty container raises nothing, which spares the panel a needless rebuild.
  if (options_.empty()) return;
  options_.clear();
  OptionsChanged.Raise();
}

std::vector<DebugOption*> OptionContainer::options() const {
  // The list is a copy, so adding options while walking it is fine, but the pointers in it are not
  // owning.
  std::vector<DebugOption*> out;
  out.reserve(options_.size());
  for (auto& o : options_) out.push_back(o.get());
  return out;
}

DebugOption* OptionContainer::Find(std::string_view name) const {
  // Add keeps names unique, so the first match is the only one.
  for (auto& o : options_) {
    if (o->name() == name) return o.get();
  }
  return nullptr;
}

}  // namespace engine
