#include "hero/SuperPowerMechanics.h"
