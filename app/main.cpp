// cityhero: runs the game headless from the start-up scene, driven by the autoplay input.

#include <cinttypes>
#include <cstdio>
#include <memory>

#include "app/AppOptions.h"
#include "app/Autoplay.h"
#include "app/RunReport.h"
#include "content/GameScene.h"
#include "content/Scenes.h"
#include "platform/core/World.h"
#include "platform/store/FileStore.h"

using namespace ch;

int main(int argc, char** argv) {
    AppOptions options;
    std::string error;
    if (!parseAppOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "cityhero: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(appUsage(), stdout);
        return 0;
    }

    // The world comes first because the store, the input source and the content are all handed to
    // it, and the store also gets a pointer to the world's own log.
    World world(options.seed);
    world.log().setEcho(true);
    std::string savePath = options.savePath.empty() ? FileStore::defaultPath() : options.savePath;
    world.setStore(std::make_unique<FileStore>(savePath, &world.log()));
    world.setInputSource(std::make_shared<Autoplay>(options.seed, gameCityLayout()));
    registerContent(world);

    std::string scene = options.scene.empty() ? kStartupScene : options.scene;
    // A name that hasScene does not know stops here without a load. A load that returns false ends
    // the same way, with exit code 2 as for bad arguments.
    if (!world.hasScene(scene) || !world.loadSceneNow(scene)) {
        std::fprintf(stderr, "cityhero: no scene named '%s'\n", scene.c_str());
        return 2;
    }

    RunReport report(world);
    // Adding 0.5 before the cast rounds to the nearest whole frame: 10 s at 0.02 s runs 500 frames
    // even if the quotient comes out as 499.9999.
    const uint64_t frames = static_cast<uint64_t>(options.seconds / options.dt + 0.5);
    double nextStatus = 1.0;
    for (uint64_t f = 0; f < frames && !world.quitRequested(); ++f) {
        world.frame(options.dt);
        report.sample();
        // The tiny margin keeps a summed clock that lands a hair under a whole second from
        // printing its line one frame late.
        if (world.unscaledTime() + 1e-9 >= nextStatus) {
            if (!options.quiet) std::printf("%s\n", report.statusLine().c_str());
            nextStatus += 1.0;
        }
    }
    world.store().flush();
    std::printf("%s\n", report.summary().c_str());
    return stdoutWritten("cityhero") ? 0 : 1;
}
