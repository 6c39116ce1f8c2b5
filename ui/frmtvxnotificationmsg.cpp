#include "ui/frmtvxnotificationmsg.h"
