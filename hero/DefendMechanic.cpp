#include "hero/DefendMechanic.h"
