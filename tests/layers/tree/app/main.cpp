#include "lib/top/Top.h"
#include "local.h"
