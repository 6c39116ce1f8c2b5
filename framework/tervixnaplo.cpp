#include "framework/tervixnaplo.h"
