#include "framework/kxsimpletranstools.h"
