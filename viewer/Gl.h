#pragma once

// OpenGL 3.3 core entry points, taken straight from the system's libGL (GL_GLEXT_PROTOTYPES is set
// by the viewer target).
#include <GL/gl.h>
#include <GL/glext.h>
