#include "base/kxcrypttools.h"
