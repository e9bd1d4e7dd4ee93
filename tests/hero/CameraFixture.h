#pragma once

#include <vector>

#include "contract/InputNames.h"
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
        /// Stand-in criminals (feet positions); with any, the camera locks onto criminals and shows
        /// the game's pointer.
        std::vector<Vector3> criminals;
    };

    explicit CameraGround(const Setup& setup);
    CameraGround() : CameraGround(Setup{}) {}

    SceneObject* cameraObject = nullptr;
    CameraController* camera = nullptr;
    PadDetector* pad = nullptr;
    GameManager* game = nullptr;
    std::vector<SceneObject*> boxes;
    std::vector<SceneObject*> criminals;

    /// Taps the orbit button ("Fire3") for one frame.
    void tapOrbitButton() { tapStep(InputButtons::Fire3); }
    /// Switches the movement controller off and has it report a finished climb, as the camera reads it.
    void holdClimbing();
    Vector3 cameraPosition() const;
    /// Holds the lock-on button, as a button and (with `asAxis`) as an axis, or lets it go.
    void holdLockOn(bool held = true, bool asAxis = true);
    /// Turns on the first-person toggle of the camera (the controller copies it).
    void allowFirstPersonToggle();
};

/// Component-wise closeness of two vectors.
void expectNear(Vector3 actual, Vector3 expected, float tolerance);

}  // namespace ch::test
