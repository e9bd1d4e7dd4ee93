// cityhero-viewer: the game in a desktop window, played with keyboard, mouse or a game controller.

#include <cstdio>

#include "viewer/ViewerApp.h"
#include "viewer/ViewerOptions.h"

int main(int argc, char** argv) {
    ch::ViewerOptions options;
    std::string error;
    if (!ch::parseViewerOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "cityhero-viewer: %s\n", error.c_str());
        return 2;
    }
    if (options.app.help) {
        std::fputs(ch::viewerUsage(), stdout);
        return 0;
    }
    return ch::runViewer(options);
}
