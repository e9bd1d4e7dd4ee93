#pragma once

#include <string>

#include "platform/core/Component.h"

namespace ch {

/// The hero camera. For now only the settings and first-person state that the movement controller
/// reads; the placement itself comes with the camera feature.
class CameraController : public Component {
    CH_COMPONENT(CameraController)
  public:
    struct MouseOrbit {
        bool startOffMouseOrbitingForSwitching = false;
    };
    struct FirstPerson {
        struct MouseOrbiting {
            bool mouseOrbitInFirstPersonMode = true;
        };
        bool alwaysUseFirstPerson = false;
        bool switchToFirstPersonIfInputButtonPressed = false;
        std::string firstPersonInputButton = "Fire3";
        bool startOffInFirstPersonModeForSwitching = false;
        MouseOrbiting mouseOrbiting;
    };

    MouseOrbit mouseOrbit;
    FirstPerson firstPerson;

    bool inFirstPersonMode = false;
    bool goneThroughFirstPersonUpdate = false;  // the first-person look input was applied this step
    float yFpDeg2 = 0.0f;                       // first-person pitch within the orbiting limits
};

}  // namespace ch
