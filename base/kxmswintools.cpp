#include "base/kxmswintools.h"
