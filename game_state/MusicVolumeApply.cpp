#include "game_state/MusicVolumeApply.h"

// Fields only for now: the settings bring the step.
