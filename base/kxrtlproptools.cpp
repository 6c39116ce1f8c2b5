#include "base/kxrtlproptools.h"
