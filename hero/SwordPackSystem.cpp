#include "hero/SwordPackSystem.h"
