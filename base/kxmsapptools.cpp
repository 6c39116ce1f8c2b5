#include "base/kxmsapptools.h"
