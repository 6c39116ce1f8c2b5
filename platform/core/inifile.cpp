#include "platform/core/inifile.h"
