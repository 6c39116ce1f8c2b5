#include "base/kxfilesystools.h"
