#include "platform/gui/forms.h"
