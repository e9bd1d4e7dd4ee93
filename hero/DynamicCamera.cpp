#include "hero/DynamicCamera.h"

// Fields only for now: the camera effects bring the steps.
