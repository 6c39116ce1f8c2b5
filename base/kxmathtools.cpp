#include "base/kxmathtools.h"
