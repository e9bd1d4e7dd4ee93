/*
 * Checks when a sound source counts as playing, how far its clock has run and how loud it is
 * heard. A fresh scene with a one second clip is built for each test, which then starts the
 * source, steps the world by quarter seconds and reads the state back. Such steps add up exactly
 * in floating point, so the clip's end falls right on a frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/World.h"
#include "platform/present/AudioSource.h"
#include "platform/present/Presentation.h"

namespace ch {
namespace {

struct SoundScene {
    World world;
    SceneObject* object = nullptr;
    AudioSource* source = nullptr;

    SoundScene() {
        World::BuildScope scope(world);
        object = &world.createObject("SelectSound");
        source = &object->addComponentWith<AudioSource>([](AudioSource& s) {
            s.clip = std::make_shared<AudioClip>(AudioClip{"select", 1.0f});
        });
    }
    void frames(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i)
            world.frame(dt);
    }
};

TEST(AudioTest, AClipPlaysForItsLengthInUnscaledTime) {
    SoundScene s;
    s.source->play();
    // Three frames reach 0.75 s of the 1.0 s clip; the fourth reaches its end.
    s.frames(3);
    EXPECT_TRUE(s.source->isPlaying());
    EXPECT_FLOAT_EQ(s.source->time(), 0.75f);
    s.frames(1);
    EXPECT_FALSE(s.source->isPlaying());

    // Paused game: sound goes on.
    s.world.setTimeScale(0.0f);
    s.source->play();
    s.frames(3);
    EXPECT_TRUE(s.source->isPlaying());
    s.frames(1);
    EXPECT_FALSE(s.source->isPlaying());
    s.world.setTimeScale(1.0f);

    // Twice the pitch: half the time; looping never ends.
    s.source->setPitch(2.0f);
    s.source->play();
    // At pitch 2 a 0.25 s frame covers 0.5 s of clip, so two frames use it up.
    s.frames(2);
    EXPECT_FALSE(s.source->isPlaying());
    s.source->loop = true;
    s.source->play();
    // Nine frames cover 4.5 s of clip; four whole loops drop out and leave 0.5 s.
    s.frames(9);
    EXPECT_TRUE(s.source->isPlaying());
    EXPECT_FLOAT_EQ(s.source->time(), 0.5f);
    s.source->stop();
    EXPECT_FALSE(s.source->isPlaying());
}

TEST(AudioTest, NoClipOrAnInactiveSourceNeverPlays) {
    SoundScene s;
    s.source->play();
    s.object->setActive(false);
    EXPECT_FALSE(s.source->isPlaying());
    // A play call made while the object is inactive is not kept for later.
    s.source->play();
    s.object->setActive(true);
    EXPECT_FALSE(s.source->isPlaying());
    s.source->clip = std::make_shared<AudioClip>(AudioClip{"empty", 0.0f});
    s.source->play();
    EXPECT_FALSE(s.source->isPlaying());
    s.source->clip.reset();
    s.source->play();
    EXPECT_FALSE(s.source->isPlaying());
    EXPECT_FLOAT_EQ(s.source->time(), 0.0f);
}

TEST(AudioTest, HeardVolumeIsMutedOrScaledByTheMasterVolume) {
    SoundScene s;
    s.source->setVolume(0.5f);
    s.world.presentation().setMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(s.source->effectiveVolume(), 0.25f);
    // Volume is held to 1 at the top.
    s.source->setVolume(2.0f);
    EXPECT_FLOAT_EQ(s.source->volume(), 1.0f);
    s.source->mute = true;
    EXPECT_FLOAT_EQ(s.source->effectiveVolume(), 0.0f);
}

}  // namespace
}  // namespace ch
