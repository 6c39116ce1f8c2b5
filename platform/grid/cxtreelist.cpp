#include "platform/grid/cxtreelist.h"
