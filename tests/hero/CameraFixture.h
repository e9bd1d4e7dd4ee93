#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "support/GameHeroScene.h"

namespace ch {
class CameraController;
class GameManager;
class PadDetector;
class PlayerController;
class WebMechanics;
}  // namespace ch

namespace ch::test {

/// Open ground with optional boxes, the game's hero rig facing +z and the game state. The camera keeps
/// the records' own defaults (the game's scene orbits) unless `gameCamera` is set.
struct CameraGround : GameHeroScene {
    struct Setup {
        Vector3 hero{0.0f, 0.05f, 0.0f};
        std::vector<Box> boxes;
        bool gameCamera = false;
    };

    explicit CameraGround(const Setup& setup);
    CameraGround() : CameraGround(Setup{}) {}

    SceneObject* cameraObject = nullptr;
    CameraController* camera = nullptr;
    PadDetector* pad = nullptr;
    GameManager* game = nullptr;
    std::vector<SceneObject*> boxes;

    /// Taps the orbit button for one frame.
    void tapOrbitButton();
    /// Switches the movement controller off and has it report a finished climb, as the camera reads it.
    void holdClimbing();
    Vector3 cameraPosition() const;
};

}  // namespace ch::test
