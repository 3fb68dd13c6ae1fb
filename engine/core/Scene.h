/*
 * Declares a value type that carries just a scene's number, so copying it is cheap and keeps
 * nothing alive.
 */
#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// Handle to a loaded scene; invalid once the scene is unloaded.
class Scene {
 public:
  Scene() = default;
  explicit Scene(int handle) : handle_(handle) {}

  int handle() const { return handle_; }
  bool IsValid() const;
  bool isLoaded() const;
  std::string name() const;
  std::string path() const;
  int buildIndex() const;
  int rootCount() const;
  std::vector<GameObject*> GetRootGameObjects() const;

  // Compares numbers only, so two handles to the same unloaded scene remain equal.
  friend bool operator==(const Scene& a, const Scene& b) { return a.handle_ == b.handle_; }
  friend bool operator!=(const Scene& a, const Scene& b) { return a.handle_ != b.handle_; }

 private:
  // 0 stands for no scene.
  int handle_ = 0;
};

}  // namespace engine
