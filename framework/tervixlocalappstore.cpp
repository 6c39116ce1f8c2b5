#include "framework/tervixlocalappstore.h"
