#include "platform/core/variants.h"
