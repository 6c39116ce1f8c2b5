#include "base/kxdicttools.h"
