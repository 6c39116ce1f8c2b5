#include "framework/frmtervixmsgdialog.h"
