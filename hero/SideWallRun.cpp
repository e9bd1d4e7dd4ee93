#include "hero/SideWallRun.h"
