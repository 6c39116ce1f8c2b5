#include "base/kxvcltools.h"
