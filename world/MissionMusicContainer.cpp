#include "world/MissionMusicContainer.h"

// Data only: the content fills the list.
