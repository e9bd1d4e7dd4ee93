#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// The intro's channel-subscribe offer ("Intro"): either button shows the loading canvas and loads
/// "MainMenu" 0.3 s later; only the subscribe button opens the channel.
class SubscribeIntro : public Component {
    CH_COMPONENT(SubscribeIntro)
  public:
    Ref<SceneObject> loadingCanvas;
    /// A button was pressed; the wait runs.
    bool startGame = false;
    /// s before "MainMenu" loads.
    float startGameTime = 0.3f;
    /// The address `Subscribe` opens.
    std::string channelLink;

    SubscribeIntro();
    void onFrame() override;

    // Buttons.
    void Subscribe();
    void DontSubscribe();
};

}  // namespace ch
