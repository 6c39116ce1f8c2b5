#include "platform/grid/cxgrid.h"
