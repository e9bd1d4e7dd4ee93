#include "hero/GetUpMechanic.h"
