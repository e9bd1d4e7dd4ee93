/*
 * Runs one session from parsed options to exit code: it builds a world, opens the window, loads a
 * scene and steps frames until a limit, a quit request or a closed window ends the loop. Order
 * matters in the set-up: scenes are registered before one is looked up, and the input source and
 * screen size are set before it is built. A window that cannot open or output that cannot be
 * written gives 1, an unknown scene gives 2.
 */
#include "viewer/ViewerApp.h"

#include <cstdio>
#include <memory>

#include "app/AppOptions.h"
#include "app/Autoplay.h"
#include "app/RunReport.h"
#include "content/GameScene.h"
#include "content/Scenes.h"
#include "platform/core/World.h"
#include "platform/present/Presentation.h"
#include "platform/store/FileStore.h"
#include "viewer/DesktopInput.h"
#include "viewer/FrameClock.h"
#include "viewer/PreviewScene.h"
#include "viewer/Viewer.h"
#include "viewer/ViewerOptions.h"

namespace ch {

namespace {

// Tested before a frame runs, with `frames` counting the completed ones, so a limit of 3 runs
// frames 0, 1 and 2. The 1e-9 slack accepts a clock that rounding left just short of the limit,
// which would otherwise cost one more frame.
bool finished(const ViewerOptions& o, const World& world, uint64_t frames) {
    if (o.frames > 0 && frames >= o.frames) return true;
    if (o.secondsGiven && world.unscaledTime() + 1e-9 >= o.app.seconds) return true;
    return world.quitRequested();
}

bool writeScreenshot(const Viewer& viewer, const std::string& path) {
    Image image = viewer.capture();
    if (!image.writePng(path)) {
        std::fprintf(stderr, "cityhero-viewer: could not write '%s'\n", path.c_str());
        return false;
    }
    std::printf("screenshot: %s (%dx%d)\n", path.c_str(), image.width, image.height);
    return true;
}

}  // namespace

int runViewer(const ViewerOptions& o) {
    const bool screenshot = !o.screenshot.empty();
    World world(o.app.seed);
    world.log().setEcho(true);
    std::string savePath = o.app.savePath.empty() ? FileStore::defaultPath() : o.app.savePath;
    world.setStore(std::make_unique<FileStore>(savePath, &world.log()));
    registerContent(world);
    registerPreviewScene(world);

    Viewer viewer;
    std::string error;
    if (!viewer.open({o.width, o.height, screenshot, !screenshot}, error)) {
        std::fprintf(stderr, "cityhero-viewer: %s\n", error.c_str());
        return 1;
    }
    if (o.autoplay)
        world.setInputSource(std::make_shared<Autoplay>(o.app.seed, gameCityLayout()));
    else
        world.setInputSource(viewer.input());
    if (!screenshot) world.presentation().setLinkMode(Presentation::LinkMode::Desktop);
    // Canvases keep their elements where the scene placed them, so the scene is built for the window.
    world.presentation().setScreenSize(o.width, o.height);

    // As the headless run: from the start-up scene.
    std::string scene = o.app.scene.empty() ? kStartupScene : o.app.scene;
    if (!world.hasScene(scene) || !world.loadSceneNow(scene)) {
        std::fprintf(stderr, "cityhero-viewer: no scene named '%s'\n", scene.c_str());
        return 2;
    }

    RunReport report(world);
    FrameClock clock;
    double nextStatus = 1.0;
    for (uint64_t frames = 0; !finished(o, world, frames); ++frames) {
        float dt = screenshot ? static_cast<float>(FrameClock::kMinFrame) : clock.tick();
        if (!viewer.frame(world, dt)) break;
        report.sample();
        // Moves on by one second per line, so after a jump over several seconds the overdue lines
        // come one per frame.
        if (world.unscaledTime() + 1e-9 >= nextStatus) {
            if (!o.app.quiet) std::printf("%s\n", report.statusLine().c_str());
            nextStatus += 1.0;
        }
    }
    // A failed write does not return early: the store is still flushed and the summary printed
    // before the exit code reports it.
    bool written = !screenshot || writeScreenshot(viewer, o.screenshot);
    world.store().flush();
    std::printf("%s\n", report.summary().c_str());
    return stdoutWritten("cityhero-viewer") && written ? 0 : 1;
}

}  // namespace ch
