#pragma once

#include "lib/base/Base.h"
