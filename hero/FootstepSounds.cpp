/*
 * Routes the step events of the walk and run clips to playStep, which picks a clip, varies the
 * pitch and plays it. Both kinds of step share one clip list and differ only in their source.
 */
#include "hero/FootstepSounds.h"

#include "contract/AnimationNames.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/core/World.h"
#include "platform/present/AudioSource.h"

namespace ch {

bool FootstepSounds::onAnimationEvent(std::string_view method) {
    static const AnimationEvents<FootstepSounds> table{
        {FootstepEvents::Step, &FootstepSounds::Step_Sound},
        {FootstepEvents::RunStep, &FootstepSounds::RunStepSound}};
    return table.call(*this, method);
}

void FootstepSounds::Step_Sound() {
    playStep(Footstep_Sound.get());
}

void FootstepSounds::RunStepSound() {
    playStep(sprintStepSound.get());
}

void FootstepSounds::playStep(AudioSource* source) {
    // The empty check also keeps size() - 1 from becoming -1 and indexing outside the list.
    if (!source || Footstep_Clips.empty()) return;
    Random& random = random_;
    source->clip =
        Footstep_Clips[static_cast<size_t>(random.range(0, static_cast<int>(Footstep_Clips.size()) - 1))];
    source->setPitch(random.range(kMinPitch, kMaxPitch));
    source->play();
}

}  // namespace ch
