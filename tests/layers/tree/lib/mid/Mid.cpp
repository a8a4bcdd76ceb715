#include "lib/mid/Mid.h"

#include <string>

#include "lib/mid/Secret.h"
