#include "platform/present/MeshFilter.h"
