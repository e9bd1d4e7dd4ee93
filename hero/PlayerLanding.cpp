#include "hero/PlayerLanding.h"
