#pragma once

namespace engine {

// How a tween with more than one loop goes round: from the start again, back and forth, or
// from where the last loop ended.
enum class LoopType { Restart, Yoyo, Incremental };

// Which clock drives a tween: the frame (after updates and task resumes) or the fixed step.
enum class UpdateType { Normal, Fixed };

// How an Euler-angle rotation gets to its end angles:
// Fast takes the shortest way on each axis (never beyond 360 degrees); FastBeyond360 turns
// by exactly end - start; LocalAxisAdd and WorldAxisAdd add the angles to the start rotation
// about its local or the world axes.
enum class RotateMode { Fast, FastBeyond360, LocalAxisAdd, WorldAxisAdd };

// How a path goes through its points.
enum class PathType { Linear, CatmullRom };

}  // namespace engine
