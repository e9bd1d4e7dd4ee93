#include "hero/SimpleGroundDetection.h"
