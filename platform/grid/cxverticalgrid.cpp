#include "platform/grid/cxverticalgrid.h"
