#include "framework/tervixformdevexunit.h"
