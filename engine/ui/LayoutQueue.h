#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class RectTransform;

// The elements whose layout changed since the last canvas update, and the update that lays out
// again only what they reach, with the result a rebuild of their whole layout roots would give.
//
// Each element remembers what the group above it last read of it (its minimum, preferred and
// flexible sizes, its size delta and scale along each axis, and whether it is laid out). An
// update then runs the passes of a rebuild on a few elements only: a changed element calculates
// again, and its group does too only when what it reads of the element really changed, and so on
// upwards; each element calculated again sets its layout again, and so does every element that
// layout resized on the way down (while the walks of a whole rebuild would reach it); an element
// whose width changed calculates its vertical sizes again.
class LayoutQueue {
 public:
  LayoutQueue() = default;
  LayoutQueue(const LayoutQueue&) = delete;
  LayoutQueue& operator=(const LayoutQueue&) = delete;

  // `placed`: the element's rectangle was set by hand, so the group above it places it again.
  void Add(RectTransform* rect, bool placed = false);
  bool empty() const { return pending_.empty(); }
  // Lays out again what the queued changes reach. Run while layout is being rebuilt, so that
  // nothing is marked meanwhile; what is queued during it waits for the next call.
  void Update();

  // Stores what the group over `rect` reads of it along an axis now (`transform`: the group reads
  // its size delta and scale too); true when that differs from what it read before (or it never
  // read it).
  static bool Remember(RectTransform* rect, int axis, bool transform);
  // Whether the groups on `rect` read their children's size deltas and scales along an axis.
  static bool ReadsChildTransforms(const RectTransform* rect, int axis);
  // A whole rebuild read `rect` along an axis without remembering it: the next change of it
  // counts as a change.
  static void Forget(RectTransform* rect, int axis);
  // Heard from every rectangle whose size changed; counts only while layout is set (an update's,
  // or a whole rebuild's that records).
  static void NoteResized(RectTransform* rect) {
    if (recording_) recording_->push_back(rect);
  }
  // Records the rectangles resized from now on into `into` (null: none); returns the recording
  // this one replaces.
  static std::vector<RectTransform*>* Record(std::vector<RectTransform*>* into) {
    std::vector<RectTransform*>* was = recording_;
    recording_ = into;
    return was;
  }

 private:
  // What reaches an element queued for a pass.
  enum Reach : std::uint8_t {
    kCalculate = 1,  // a whole rebuild's calculating walk
    kUp = 2,         // a change of its sizes reaches the group above
    kControl = 4,    // a whole rebuild's controlling walk
    kChanged = 8,    // marked as changed
    kPlaced = 16,    // set by hand: the group above it sets layout again
  };
  struct Entry {
    RectTransform* rect;
    int depth;
    std::uint8_t reach;  // in a heap, the element's own record holds it
  };
  enum Mark { kCalcH = 0, kSetH = 1, kCalcV = 2, kSetV = 3 };

  void Calculate(int axis);
  void Control(int axis);
  // Adds to the heap of a pass unless the element is in it already; then what reaches it adds up.
  void Push(Entry entry, Mark mark, bool deepestFirst);
  // Takes the next element of a pass, with what reaches it.
  Entry Pop(Mark mark, bool deepestFirst);
  static std::vector<RectTransform*>* recording_;
  static std::uint32_t epoch_;

  std::vector<Ref<RectTransform>> pending_;
  std::vector<Ref<RectTransform>> working_;
  std::vector<Entry> heap_;
  std::vector<Entry> done_;
  std::vector<Entry> next_;
  std::vector<RectTransform*> resized_;
};

}  // namespace engine
