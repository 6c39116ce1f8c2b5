#include "base/kxtextfiles.h"
