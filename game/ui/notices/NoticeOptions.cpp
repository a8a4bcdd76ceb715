/*
 * Decides whether a notice's owner still allows it, counting a never-set owner as live.
 */
#include "game/ui/notices/NoticeOptions.h"

namespace game {

bool NoticeOwner::IsLive() const {
  if (!set_) return true;
  engine::Component* owner = ref_.get();
  return owner && !owner->IsDestroying() && owner->isActiveAndEnabled();
}

}  // namespace game
