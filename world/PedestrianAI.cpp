#include "world/PedestrianAI.h"
