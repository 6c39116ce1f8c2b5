#include "platform/core/sysutils.h"
