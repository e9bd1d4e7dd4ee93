#include "game_state/PauseGame.h"
