/*
 * Fills each frame's input from two seeded sources, the autoplay and a set of random held
 * controls, switching between them by a countdown. Each control keeps its own timer, which runs
 * down only in frames where random presses are made, so it pauses through an autoplay stretch and
 * then resumes. All draws here come from one generator, so adding, dropping or reordering one
 * changes the rest of the run for a given seed.
 */
#include "soak/RandomTouch.h"

#include <cmath>

#include "contract/InputNames.h"
#include "platform/core/World.h"
#include "platform/present/Presentation.h"

namespace ch {

namespace {

// Order and count matter: `buttons_` runs parallel to this list, and index 0, Jump, gets the
// shorter hold.
constexpr const char* kButtons[] = {InputButtons::Jump,  InputButtons::Fire1,  InputButtons::Fire2,
                                    InputButtons::Fire3, InputButtons::Defend, InputButtons::WebDrag,
                                    InputButtons::Fly};
/// Longest stretch of one kind of play, in simulated seconds.
constexpr float kMaxModeSeconds = 20.0f;

}  // namespace

RandomTouch::RandomTouch(uint64_t seed, CityLayout city) : random_(seed ^ 0x50a4u), autoplay_(seed, city) {}

void RandomTouch::fill(InputFrame& frame, World& world) {
    const float dt = world.unscaledDeltaTime();
    modeLeft_ -= dt;
    // `modeLeft_` starts at 0, so the first frame with time in it already draws a mode.
    if (modeLeft_ <= 0.0f) pickMode();
    if (mode_ != Mode::Random) autoplay_.fill(frame, world);
    if (mode_ != Mode::Autoplay) pressAtRandom(frame, world, dt);
}

void RandomTouch::pickMode() {
    const float roll = random_.value();
    // 40% random, 30% autoplay, 30% both: a roll of 0.55 gives Autoplay.
    mode_ = roll < 0.4f ? Mode::Random : roll < 0.7f ? Mode::Autoplay : Mode::Mixed;
    modeLeft_ = random_.range(2.0f, kMaxModeSeconds);
}

// True while held; on each change draws how long the new state lasts (uniform, about the mean).
bool RandomTouch::toggle(Hold& hold, float dt, float meanHeld, float meanFree) {
    hold.left -= dt;
    if (hold.left <= 0.0f) {
        hold.held = !hold.held;
        // Drawn after the flip, so the mean is the new state's: a mean hold of 0.3 lasts 0 to 0.6
        // s.
        hold.left = random_.range(0.0f, 2.0f * (hold.held ? meanHeld : meanFree));
    }
    return hold.held;
}

void RandomTouch::pressAtRandom(InputFrame& frame, World& world, float dt) {
    stickLeft_ -= dt;
    if (stickLeft_ <= 0.0f) {
        stickLeft_ = random_.range(0.1f, 3.0f);
        const float roll = random_.value();
        const float angle = random_.range(0.0f, 6.2831853f);
        // Let go, push all the way (the usual), or part way.
        const float magnitude = roll < 0.2f ? 0.0f : roll < 0.8f ? 1.0f : random_.value();
        stickX_ = magnitude * std::sin(angle);
        stickY_ = magnitude * std::cos(angle);
    }
    frame.setAxis(InputAxes::Horizontal, stickX_);
    frame.setAxis(InputAxes::Vertical, stickY_);

    for (int i = 0; i < 7; ++i) {
        if (toggle(buttons_[i], dt, i == 0 ? 0.3f : 1.0f, 3.0f)) frame.hold(kButtons[i]);
        // A chance per frame, not per second: about 0.6 taps a second at 60 frames.
        if (random_.chance(0.01f)) frame.tap(kButtons[i]);
    }
    if (toggle(webKey_, dt, 1.5f, 3.0f)) frame.holdKey(random_.chance(0.5f) ? KeyCode::Web : KeyCode::E);
    if (toggle(crouchKey_, dt, 0.5f, 6.0f)) frame.holdKey(KeyCode::CrouchA);
    if (random_.chance(0.002f)) frame.tapKey(KeyCode::CrouchB);
    if (random_.chance(0.001f)) frame.tapKey(KeyCode::Escape);

    if (toggle(lookPad_, dt, 1.0f, 2.0f)) {
        frame.lookPadPressed = true;
        frame.lookDelta = {random_.range(-20.0f, 20.0f), random_.range(-10.0f, 10.0f)};
    }
    // Taps wherever on the screen: on menus and their buttons once a scene has them.
    const bool wasHeld = pointer_.held;
    // `toggle` overwrites `held`, hence the copy taken before it; the position is drawn only as a
    // press starts and stays put until release.
    if (toggle(pointer_, dt, 0.15f, 2.0f)) {
        if (!wasHeld) {
            const Presentation& screen = world.presentation();
            pointerAt_ = {random_.range(0.0f, static_cast<float>(screen.screenWidth())),
                          random_.range(0.0f, static_cast<float>(screen.screenHeight()))};
        }
        frame.pointerHeld = true;
        frame.pointerPosition = pointerAt_;
    }
}

}  // namespace ch
