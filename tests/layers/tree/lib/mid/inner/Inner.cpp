#include "lib/mid/Mid.h"
