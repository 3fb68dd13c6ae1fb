/*
 * Keeps the registries of live UI objects for one engine and drives them from two frame hooks. The
 * input hook runs the front event system; the render hook walks scalers, canvases, safe areas and
 * layout groups and then flushes the queued layouts. structureVersion_ tells when the cached list
 * of sorting roots is stale. The registries hold plain pointers, so whatever is added must be
 * removed before it goes away.
 */
#include "engine/ui/UiModule.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FontTextMetrics.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

namespace {
// A second registration changes nothing: the item keeps its first place, which matters where list
// order has a meaning.
template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
}  // namespace

UiModule* UiModule::latest_ = nullptr;
Engine* UiModule::latestEngine_ = nullptr;

UiModule::UiModule(Engine& engine) : engine_(engine), drawer_(std::make_unique<CanvasDrawer>(*this)) {
  latest_ = this;
  latestEngine_ = &engine;
  inputHook_ = engine_.AddHook(Phase::Input, [this] { RunEventSystem(); }, kInputOrder);
  updateHook_ = engine_.AddHook(Phase::Render, [this] { UpdateCanvases(); }, kCanvasUpdateOrder);
  engine_.Module<RenderSystem>().AddCanvasRenderer(drawer_.get());
}

UiModule::~UiModule() {
  // A newer module may have taken over the shortcut, so only the module it points to clears it.
  if (latest_ == this) {
    latest_ = nullptr;
    latestEngine_ = nullptr;
  }
  engine_.RemoveHook(inputHook_);
  engine_.RemoveHook(updateHook_);
  // Looking the module up without creating it avoids making a render module during teardown.
  if (RenderSystem* render = engine_.FindModule<RenderSystem>()) render->RemoveCanvasRenderer(drawer_.get());
}

UiModule& UiModule::Get() {
  Engine& e = Engine::current();
  // The shortcut holds only for the engine it was stored with; with another engine current, the
  // lookup goes through that engine.
  if (latest_ && latestEngine_ == &e) return *latest_;
  return e.Module<UiModule>();
}

UiModule* UiModule::Current() {
  Engine* e = Engine::currentOrNull();
  if (!e) return nullptr;
  if (latest_ && latestEngine_ == e) return latest_;
  return e->FindModule<UiModule>();
}

void UiModule::NotifyStructureChanged() {
  if (UiModule* m = Current()) ++m->structureVersion_;
}

void UiModule::AddCanvas(Canvas* canvas) {
  AddOnce(canvases_, canvas);
  ++structureVersion_;
}

void UiModule::RemoveCanvas(Canvas* canvas) {
  std::erase(canvases_, canvas);
  ++structureVersion_;
}

const std::vector<Canvas*>& UiModule::SortingRoots() {
  // The versions start at 1 and 0, so the first call always builds the list. After that it is
  // rebuilt only when structureVersion_ has moved, so a change that affects sorting must raise it.
  if (sortedVersion_ == structureVersion_) return sortingRoots_;
  sortedVersion_ = structureVersion_;
  sortingRoots_.clear();
  for (Canvas* c : canvases_) {
    if (c->alive() && c->isActiveAndEnabled() && c->sortingRoot() == c) sortingRoots_.push_back(c);
  }
  std::stable_sort(sortingRoots_.begin(), sortingRoots_.end(), [](Canvas* a, Canvas* b) {
    bool ao = a->drawsAsOverlay();
    bool bo = b->drawsAsOverlay();
    // Overlays come last whatever their order: a camera canvas with order 5 is still drawn before
    // an overlay with order 0. Equal canvases keep their order in canvases_, because the sort is
    // stable.
    if (ao != bo) return !ao;
    return a->sortingOrder() < b->sortingOrder();
  });
  return sortingRoots_;
}

void UiModule::AddRaycaster(BaseRaycaster* r) { AddOnce(raycasters_, r); }
void UiModule::RemoveRaycaster(BaseRaycaster* r) { std::erase(raycasters_, r); }

void UiModule::AddEventSystem(EventSystem* s) { AddOnce(eventSystems_, s); }
void UiModule::RemoveEventSystem(EventSystem* s) { std::erase(eventSystems_, s); }
// The current system is simply the front of the list, so this moves it there. One that is not
// registered is ignored.
void UiModule::MakeCurrent(EventSystem* s) {
  auto it = std::find(eventSystems_.begin(), eventSystems_.end(), s);
  if (it == eventSystems_.end()) return;
  eventSystems_.erase(it);
  eventSystems_.insert(eventSystems_.begin(), s);
}

void UiModule::AddSafeArea(SafeArea* a) { AddOnce(safeAreas_, a); }
void UiModule::RemoveSafeArea(SafeArea* a) { std::erase(safeAreas_, a); }
void UiModule::AddScaler(CanvasScaler* s) { AddOnce(scalers_, s); }
void UiModule::RemoveScaler(CanvasScaler* s) { std::erase(scalers_, s); }
void UiModule::AddLayoutGroup(LayoutGroup* g) { AddOnce(layoutGroups_, g); }
void UiModule::RemoveLayoutGroup(LayoutGroup* g) { std::erase(layoutGroups_, g); }

void UiModule::QueueLayoutRebuild(RectTransform* rect, bool placed) { layouts_.Add(rect, placed); }

void UiModule::UpdateCanvases() {
  // A call made from inside one of the walks below returns at once, which also keeps the walk
  // copies from being overwritten while in use.
  if (updating_) return;
  updating_ = true;
  FollowBackendFonts();
  // Each list as it was when its walk began (one it calls may come or go); kept copies, so a
  // frame allocates nothing here.
  scalerWalk_ = scalers_;
  for (CanvasScaler* s : scalerWalk_) {
    if (s->alive()) s->Handle();
  }
  canvasWalk_ = canvases_;
  for (Canvas* c : canvasWalk_) {
    if (c->alive()) c->UpdateRootRect();
  }
  safeAreaWalk_ = safeAreas_;
  for (SafeArea* a : safeAreaWalk_) {
    if (a->alive()) a->Refresh();
  }
  layoutGroupWalk_ = layoutGroups_;
  for (LayoutGroup* g : layoutGroupWalk_) {
    if (g->alive()) g->CheckChildren();
  }
  // Flushing last lets layouts queued by the walks above settle in this same update.
  FlushLayouts();
  updating_ = false;
}

void UiModule::FlushLayouts() {
  // A flush requested during a rebuild is dropped; the loop already running picks up what was
  // queued, within its four passes. Anything left after those stays queued for a later flush.
  if (rebuildingLayout_) return;
  // A layout can size something that another layout reads; a few passes settle it.
  for (int pass = 0; pass < 4 && !layouts_.empty(); ++pass) {
    rebuildingLayout_ = true;
    layouts_.Update();
    rebuildingLayout_ = false;
  }
}

void UiModule::RunEventSystem() {
  // Only the front system is considered; if it is disabled, no other one takes its place here.
  if (EventSystem* s = currentEventSystem(); s && s->alive() && s->isActiveAndEnabled()) s->Process();
}

void UiModule::SetTextMetrics(std::shared_ptr<const TextMetrics> metrics) {
  // Passing null gives up the manual choice, so the next canvas update may switch to the backend's
  // fonts again.
  metricsSetByHand_ = metrics != nullptr;
  usingFonts_ = false;
  textMetrics_ = std::move(metrics);
  MetricsChanged();
}

void UiModule::MetricsChanged() {
  ++textMetricsVersion_;
  // Every text wants another size now, so the layouts around them rebuild.
  for (Text* t : Object::FindObjectsOfType<Text>()) t->SetLayoutDirty();
}

void UiModule::FollowBackendFonts() {
  if (metricsSetByHand_) return;
  RenderSystem* render = engine_.FindModule<RenderSystem>();
  bool want = render && render->backend().drawsFrames() && FontTextMetrics::Available();
  // Acting only on a switch keeps the metrics object and spares every text a new layout each
  // frame.
  if (want == usingFonts_) return;
  usingFonts_ = want;
  textMetrics_ = want ? std::make_shared<FontTextMetrics>() : nullptr;
  MetricsChanged();
}

}  // namespace engine
