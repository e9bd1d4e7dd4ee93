/*
 * Looks for the music object each frame until it is found, then sets volume, track and playback
 * once and does nothing more.
 */
#include "world/ThugMissionMusic.h"

#include "contract/MissionNames.h"
#include "game_state/MusicVolumeApply.h"
#include "platform/core/World.h"
#include "platform/present/AudioSource.h"
#include "world/MissionScene.h"

namespace ch {

void ThugMissionMusic::onFrame() {
    if (!missionMusic) missionMusic = world().find(MissionObjects::MissionMusic);
    SceneObject* music = missionMusic.get();
    if (!music || applyMusic) return;
    if (AudioSource* source = music->getComponent<AudioSource>()) {
        source->setVolume(musicVolume);
        const int track = MissionScene::randomIndex(world(), missionMusicClips.size());
        // A negative index must not reach the cast, which would make it huge.
        if (track >= 0) source->clip = missionMusicClips[static_cast<size_t>(track)];
        source->play();
    }
    if (auto* apply = music->getComponent<MusicVolumeApply>()) apply->volumeSet = musicVolume;
    // Set even without an AudioSource, so there is no second try.
    applyMusic = true;
}

}  // namespace ch
