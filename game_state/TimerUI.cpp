/*
 * Counts down on the physics step and rewrites the label each time. `Timer_Ended` is not cleared
 * here; while it is set the clock is held at 1:20.
 */
#include "game_state/TimerUI.h"

#include "platform/core/World.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/UIText.h"

namespace ch {

std::string TimerUI::timerText(float minutes, float seconds) {
    // The leading zero goes by the seconds as written, so 9.6 reads ":10", never ":010".
    const std::string secs = NumberFormat::f0(seconds);
    return "0" + NumberFormat::f0(minutes) + (secs.size() < 2 ? ":0" : ":") + secs;
}

void TimerUI::onPhysicsStep() {
    if (Timer_Ended) {
        Minutes = 1.0f;
        Seconds = 20.0f;
    } else if (Seconds > 1.0f) {
        Seconds -= world().deltaTime();
    } else if (Minutes > 0.0f) {
        // Rolls over at 1 s or less, not at zero: 1 min 0.99 s becomes 0 min 59 s.
        Seconds = 59.0f;
        Minutes -= 1.0f;
    } else {
        Timer_Ended = true;
    }
    if (UIText* label = Timer_Label.get()) label->text = timerText(Minutes, Seconds);
}

}  // namespace ch
