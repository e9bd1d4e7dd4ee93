#include "hero/PropSwingMechanics.h"
