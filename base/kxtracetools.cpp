#include "base/kxtracetools.h"
