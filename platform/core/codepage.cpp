#include "platform/core/codepage.h"
