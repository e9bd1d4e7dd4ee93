#include "hero/CameraController.h"
