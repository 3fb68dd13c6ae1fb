#pragma once

#include <functional>
#include <memory>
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
  Prefab(std::string name, Builder builder)
      : name_(std::move(name)), builder_(std::make_shared<const Builder>(std::move(builder))) {}
  static Prefab FromObject(GameObject* original);

  const std::string& name() const { return name_; }
  bool IsValid() const { return (builder_ && *builder_) || static_cast<bool>(original_); }
  explicit operator bool() const { return IsValid(); }
  const Builder& builder() const {
    static const Builder none;
    return builder_ ? *builder_ : none;
  }
  GameObject* original() const { return original_.get(); }

  friend bool operator==(const Prefab& a, const Prefab& b) {
    // Copies of one template are equal; two templates are not, whatever their names.
    return a.builder_ == b.builder_ && a.original_.get() == b.original_.get();
  }

 private:
  std::string name_;
  std::shared_ptr<const Builder> builder_;
  Ref<GameObject> original_;
};

}  // namespace engine
