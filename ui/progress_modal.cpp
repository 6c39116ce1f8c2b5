#include "ui/progress_modal.h"
