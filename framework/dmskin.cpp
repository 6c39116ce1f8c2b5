#include "framework/dmskin.h"
