#include "framework/tervixformunit.h"
