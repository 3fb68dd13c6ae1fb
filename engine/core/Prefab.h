#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;

// A template to copy: either a builder that fills a new root object (the usual form, made by
// content), or an existing object whose tree is copied.
class Prefab {
 public:
  using Builder = std::function<void(GameObject& root)>;

  Prefab() = default;
  Prefab(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}
  static Prefab FromObject(GameObject* original);

  const std::string& name() const { return name_; }
  bool IsValid() const { return static_cast<bool>(builder_) || static_cast<bool>(original_); }
  explicit operator bool() const { return IsValid(); }
  const Builder& builder() const { return builder_; }
  GameObject* original() const { return original_.get(); }

  friend bool operator==(const Prefab& a, const Prefab& b) {
    return a.name_ == b.name_ && a.original_.get() == b.original_.get() &&
           static_cast<bool>(a.builder_) == static_cast<bool>(b.builder_);
  }

 private:
  std::string name_;
  Builder builder_;
  Ref<GameObject> original_;
};

}  // namespace engine
