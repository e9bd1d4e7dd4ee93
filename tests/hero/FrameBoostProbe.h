#pragma once

#include "WebFixture.h"
#include "platform/core/Component.h"
#include "player_controller/PlayerController.h"

namespace ch::test {

/// Counts the boost requests (`Extra_Jump`, `webDragJump`) on the hero that are still open between the
/// abilities' frame steps and the controller's, which serves them: the requests made in frame steps.
class FrameBoostProbe : public Component {
    CH_COMPONENT(FrameBoostProbe)
  public:
    int requests = 0;
    int dragJumps = 0;  // `webDragJump` requests
    int executionOrder() const override { return PlayerController::kExecutionOrder - 1; }
    void onFrame() override {
        auto* controller = object().getComponent<PlayerController>();
        if (controller && controller->Extra_Jump) ++requests;
        if (controller && controller->webDragJump) ++dragJumps;
    }
};

/// A web street with the probe on the hero.
struct ProbedStreet : WebStreet {
    explicit ProbedStreet(const Setup& setup) : WebStreet(setup) {
        t.build([&](World&) { probe = &hero->addComponent<FrameBoostProbe>(); });
    }
    FrameBoostProbe* probe = nullptr;
};

}  // namespace ch::test
