#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ch {

class UIText;

/// The mission countdown, mm:ss, one step per physics step (so it stands still while paused). An
/// ended timer holds 1:20 until its mission clears `Timer_Ended`.
class TimerUI : public Component {
    CH_COMPONENT(TimerUI)
  public:
    float Minutes = 1.0f;
    float Seconds = 30.0f;
    bool Timer_Ended = false;
    Ref<UIText> Timer_Label;
    void onPhysicsStep() override;
    static std::string timerText(float minutes, float seconds);
};

}  // namespace ch
