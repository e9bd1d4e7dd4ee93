#include "hero/EnemyDetection.h"
