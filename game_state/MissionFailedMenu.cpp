#include "game_state/MissionFailedMenu.h"
