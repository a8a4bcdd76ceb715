#include "lib/top/Top.h"
  #  include "lib/base/Base.h"
#include "lib/mid/Mid.h"  // a comment
