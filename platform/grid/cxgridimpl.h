#pragma once
#include "platform/grid/cxgrid.h"
