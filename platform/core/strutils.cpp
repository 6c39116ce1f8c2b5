#include "platform/core/strutils.h"
