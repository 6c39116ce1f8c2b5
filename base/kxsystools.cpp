#include "base/kxsystools.h"
