#include "hero/FightMechanics.h"
