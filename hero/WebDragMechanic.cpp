#include "hero/WebDragMechanic.h"
