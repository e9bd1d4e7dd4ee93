#include "world/EnemyAI.h"
