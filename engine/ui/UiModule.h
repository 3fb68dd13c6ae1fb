#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutQueue.h"

namespace engine {

class BaseRaycaster;
class Canvas;
class CanvasDrawer;
class CanvasScaler;
class LayoutGroup;
class EventSystem;
class RectTransform;
class SafeArea;
class TextMetrics;

// Per-engine state of the canvas UI: the live canvases, raycasters and event systems, the queue
// of layouts to rebuild, and the frame hooks: the event system runs in the input phase (after
// the input module), canvases update (scalers, safe areas, layouts) early in the render phase.
class UiModule final : public EngineModule {
 public:
  // After the input module's hook, which reads the window or the injected script first.
  static constexpr int kInputOrder = 100;
  // Before the cameras draw.
  static constexpr int kCanvasUpdateOrder = -1000;

  explicit UiModule(Engine& engine);
  ~UiModule() override;
  UiModule(const UiModule&) = delete;
  UiModule& operator=(const UiModule&) = delete;

  // The running engine's module, made on first use.
  static UiModule& Get();
  // The running engine's module if it has one (and an engine runs).
  static UiModule* Current();

  // Something changed the drawing order or the set of drawn elements: an element was added,
  // removed, enabled, disabled, moved to another parent or to another sibling index.
  static void NotifyStructureChanged();
  std::uint64_t structureVersion() const { return structureVersion_; }

  void AddCanvas(Canvas* canvas);
  void RemoveCanvas(Canvas* canvas);
  // Enabled canvases in the order they were enabled.
  const std::vector<Canvas*>& canvases() const { return canvases_; }
  // Canvases that sort on their own (root canvases and nested ones that override sorting), in
  // drawing order: world and camera canvases first, then overlays; lower sorting orders first.
  const std::vector<Canvas*>& SortingRoots();

  void AddRaycaster(BaseRaycaster* raycaster);
  void RemoveRaycaster(BaseRaycaster* raycaster);
  const std::vector<BaseRaycaster*>& raycasters() const { return raycasters_; }

  void AddEventSystem(EventSystem* system);
  void RemoveEventSystem(EventSystem* system);
  // The first enabled event system, or null.
  EventSystem* currentEventSystem() const { return eventSystems_.empty() ? nullptr : eventSystems_.front(); }
  void MakeCurrent(EventSystem* system);

  void AddSafeArea(SafeArea* area);
  void RemoveSafeArea(SafeArea* area);
  void AddScaler(CanvasScaler* scaler);
  void RemoveScaler(CanvasScaler* scaler);
  void AddLayoutGroup(LayoutGroup* group);
  void RemoveLayoutGroup(LayoutGroup* group);

  // Layout: elements whose layout changed, laid out again at the next canvas update.
  // `placed`: its size, anchors or pivot were set by hand, so its group places it again.
  void QueueLayoutRebuild(RectTransform* rect, bool placed = false);
  bool rebuildingLayout() const { return rebuildingLayout_; }
  void SetRebuildingLayout(bool value) { rebuildingLayout_ = value; }

  // Scalers, root rectangles, safe areas and pending layouts, now.
  void UpdateCanvases();
  // Only the pending layouts, now.
  void FlushLayouts();

  // Rich-text styles by name: the opening and closing texts.
  using TextStyles = std::map<std::string, std::pair<std::string, std::string>, std::less<>>;
  TextStyles& textStyles() { return textStyles_; }
  // What texts measure with; null for the monospace estimate.
  const TextMetrics* textMetrics() const { return textMetrics_.get(); }
  void SetTextMetrics(std::shared_ptr<const TextMetrics> metrics);
  // Bumped when the metrics change, so texts lay out again.
  std::uint64_t textMetricsVersion() const { return textMetricsVersion_; }

  // Draws the canvases for the render module.
  CanvasDrawer& drawer() { return *drawer_; }

 private:
  void RunEventSystem();
  // Texts measure with the fonts while a backend draws frames (and the fonts load), else with
  // the estimate, unless metrics were set by hand.
  void FollowBackendFonts();
  void MetricsChanged();

  // The module of the engine that made one last, so the frequent lookups skip the engine's map.
  static UiModule* latest_;
  static Engine* latestEngine_;

  Engine& engine_;
  std::uint64_t structureVersion_ = 1;
  std::uint64_t sortedVersion_ = 0;
  std::vector<Canvas*> canvases_;
  std::vector<Canvas*> sortingRoots_;
  std::vector<BaseRaycaster*> raycasters_;
  std::vector<EventSystem*> eventSystems_;
  std::vector<SafeArea*> safeAreas_;
  std::vector<CanvasScaler*> scalers_;
  std::vector<LayoutGroup*> layoutGroups_;
  std::vector<CanvasScaler*> scalerWalk_;
  std::vector<Canvas*> canvasWalk_;
  std::vector<SafeArea*> safeAreaWalk_;
  std::vector<LayoutGroup*> layoutGroupWalk_;
  LayoutQueue layouts_;
  bool rebuildingLayout_ = false;
  bool updating_ = false;
  TextStyles textStyles_;
  std::shared_ptr<const TextMetrics> textMetrics_;
  std::uint64_t textMetricsVersion_ = 1;
  bool metricsSetByHand_ = false;
  bool usingFonts_ = false;
  std::unique_ptr<CanvasDrawer> drawer_;
  Engine::HookId inputHook_ = 0;
  Engine::HookId updateHook_ = 0;
};

}  // namespace engine
