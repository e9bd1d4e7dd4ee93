#include "hero/InGamePlayablesDisplay.h"
