#pragma once

namespace engine {

/// What a tween does at the end of each loop but the last.
enum class LoopType {
  Restart,      ///< back to the start value and play again
  Yoyo,         ///< play backwards to the start, then forwards again, alternately
  Incremental,  ///< carry on from the end: each loop adds the change once more
};

}  // namespace engine
