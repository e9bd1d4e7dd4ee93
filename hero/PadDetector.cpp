#include "hero/PadDetector.h"
