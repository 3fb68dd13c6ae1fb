#pragma once

#include <typeinfo>

#include "engine/core/Prefab.h"

namespace RuzaduVaved::Framework::Popup {

// A popup template with the kind of popup its root carries, so that a kind can be looked up
// without copying the template. Templates are saved inactive: a copy appears when shown.
struct ZorvikPopupTemplate {
  engine::Prefab prefab;
  const std::type_info* type = nullptr;

  template <class T>
  static ZorvikPopupTemplate Of(engine::Prefab prefab) {
    return ZorvikPopupTemplate{std::move(prefab), &typeid(T)};
  }
  bool IsValid() const { return prefab.IsValid() && type != nullptr; }
};

}  // namespace RuzaduVaved::Framework::Popup
