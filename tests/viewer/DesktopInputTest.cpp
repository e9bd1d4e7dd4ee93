/*
 * Feeds hand-built SDL events to a DesktopInput that serves as a World's input source, then checks
 * what the game reads back after a world frame. The builders at the top make the events, Desk owns
 * the world and its input, and read() gathers the buttons, keys and stick into a Held that can be
 * compared. Events are sent first and show up in the frame that follows, so the order of send()
 * and frame() is part of what is being tested.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "contract/InputNames.h"
#include "platform/core/World.h"
#include "viewer/DesktopInput.h"
#include "viewer/KeyTable.h"

namespace ch {
namespace {

// Only the scancode is filled in, not the key symbol, so the bindings must be found by scancode
// for these tests to pass.
SDL_Event key(SDL_Scancode code, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event mouse(uint8_t button, bool down, int x = 10, int y = 10) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL's window y grows downward, so a negative dy is the mouse moving up.
SDL_Event motion(int x, int y, int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
}

SDL_Event padButton(SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = static_cast<uint8_t>(button);
    return e;
}

// The value is SDL's raw signed 16-bit reading: 32767 is full right or down, and a stick pushed up
// reads negative.
SDL_Event padAxis(SDL_GameControllerAxis axis, int16_t value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<uint8_t>(axis);
    e.caxis.value = value;
    return e;
}

// The desktop input driving a world, read back through the touch kit as the game reads it.
struct Desk {
    World world;
    std::shared_ptr<DesktopInput> input = std::make_shared<DesktopInput>();
    Desk() {
        world.setInputSource(input);
        // The pointer's y is flipped against this height, since SDL counts from the top and the
        // game from the bottom.
        input->setWindowHeight(720);
    }
    void send(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events)
            input->handleEvent(e);
    }
    // The result refers to the world's own input, not to a copy. A reference kept from one call
    // therefore shows the state of later frames too, which several tests below rely on.
    const TouchInput& frame() {
        world.frame(1.0f / 60.0f);
        return world.input();
    }
};

// read() asks about these names and codes alone, so a new binding has to be added here before the
// table test can notice it.
const char* const kButtons[] = {"Jump", "Fire1", "Fire2", "Fire3", "Defend", "Web Drag", "Fly"};
const int kKeys[] = {KeyCode::Escape, KeyCode::E, KeyCode::Web, KeyCode::CrouchA, KeyCode::CrouchB};

struct Held {
    std::set<std::string> buttons;
    std::set<int> keys;
    float horizontal = 0.0f, vertical = 0.0f;
};

Held read(const TouchInput& in) {
    Held h;
    for (const char* b : kButtons)
        if (in.getButton(b)) h.buttons.insert(b);
    for (int k : kKeys)
        if (in.getKey(k)) h.keys.insert(k);
    h.horizontal = in.getAxis("Horizontal");
    h.vertical = in.getAxis("Vertical");
    return h;
}

TEST(DesktopInputTest, KeyTableHoldsTheTouchKitsButtonsKeysAndStick) {
    // A diagonal of length 1 has both parts at 0.7071, as 0.5 + 0.5 = 1.
    const float d = std::sqrt(0.5f);
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        Held expected;
    };
    // Parts of an expected Held that are left out stay empty or zero, so a case also fails when
    // its input sets off something extra. The raw stick value 5000 is about 0.15 of full travel
    // and must read as exactly nothing, while -32767 on the y axis must come out as +1.
    const Case cases[] = {
        {"W", {key(SDL_SCANCODE_W, true)}, {{}, {}, 0.0f, 1.0f}},
        {"S", {key(SDL_SCANCODE_S, true)}, {{}, {}, 0.0f, -1.0f}},
        {"A", {key(SDL_SCANCODE_A, true)}, {{}, {}, -1.0f, 0.0f}},
        {"arrow right", {key(SDL_SCANCODE_RIGHT, true)}, {{}, {}, 1.0f, 0.0f}},
        {"W+D is no faster", {key(SDL_SCANCODE_W, true), key(SDL_SCANCODE_D, true)}, {{}, {}, d, d}},
        {"A+D cancel", {key(SDL_SCANCODE_A, true), key(SDL_SCANCODE_D, true)}, {{}, {}, 0.0f, 0.0f}},
        {"W and up do not add",
         {key(SDL_SCANCODE_W, true), key(SDL_SCANCODE_UP, true)},
         {{}, {}, 0.0f, 1.0f}},
        {"Shift", {key(SDL_SCANCODE_LSHIFT, true)}, {{"Fire3"}, {}}},
        {"Space", {key(SDL_SCANCODE_SPACE, true)}, {{"Jump"}, {}}},
        {"E is the web key", {key(SDL_SCANCODE_E, true)}, {{}, {KeyCode::E, KeyCode::Web}}},
        {"Q", {key(SDL_SCANCODE_Q, true)}, {{"Defend"}, {}}},
        {"F", {key(SDL_SCANCODE_F, true)}, {{"Web Drag"}, {}}},
        {"R", {key(SDL_SCANCODE_R, true)}, {{"Fly"}, {}}},
        {"C", {key(SDL_SCANCODE_C, true)}, {{}, {KeyCode::CrouchA}}},
        {"Esc", {key(SDL_SCANCODE_ESCAPE, true)}, {{}, {KeyCode::Escape}}},
        {"left mouse", {mouse(SDL_BUTTON_LEFT, true)}, {{"Fire1"}, {}}},
        {"right mouse", {mouse(SDL_BUTTON_RIGHT, true)}, {{"Fire2"}, {}}},
        {"unbound key", {key(SDL_SCANCODE_Z, true)}, {}},
        {"pad A", {padButton(SDL_CONTROLLER_BUTTON_A, true)}, {{"Jump"}, {}}},
        {"pad left shoulder",
         {padButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true)},
         {{}, {KeyCode::E, KeyCode::Web}}},
        {"pad back", {padButton(SDL_CONTROLLER_BUTTON_BACK, true)}, {{}, {KeyCode::Escape}}},
        {"pad stick up", {padAxis(SDL_CONTROLLER_AXIS_LEFTY, -32767)}, {{}, {}, 0.0f, 1.0f}},
        {"pad stick in the dead zone", {padAxis(SDL_CONTROLLER_AXIS_LEFTX, 5000)}, {}},
        {"pad stick and keys stay within 1",
         {padAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767), key(SDL_SCANCODE_D, true)},
         {{}, {}, 1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Desk for each case keeps a key held in one case from leaking into the next.
        Desk desk;
        for (const SDL_Event& e : c.events)
            desk.input->handleEvent(e);
        Held h = read(desk.frame());
        EXPECT_EQ(h.buttons, c.expected.buttons);
        EXPECT_EQ(h.keys, c.expected.keys);
        EXPECT_NEAR(h.horizontal, c.expected.horizontal, 1e-5f);
        EXPECT_NEAR(h.vertical, c.expected.vertical, 1e-5f);
    }
}

TEST(DesktopInputTest, APressBetweenFramesIsHeldForOneFrame) {
    Desk desk;
    // Both events arrive before a frame has run. An input that kept only the latest state of the
    // key would lose the tap.
    desk.send({key(SDL_SCANCODE_SPACE, true), key(SDL_SCANCODE_SPACE, false)});
    const TouchInput& in = desk.frame();
    EXPECT_TRUE(in.getButton("Jump"));
    EXPECT_TRUE(in.getButtonDown("Jump"));
    // The release is held back to this second frame, and the earlier reference now shows it.
    desk.frame();
    EXPECT_FALSE(in.getButton("Jump"));
    EXPECT_TRUE(in.getButtonUp("Jump"));
}

TEST(DesktopInputTest, HeldKeysStayUntilReleasedAndRepeatsChangeNothing) {
    Desk desk;
    desk.send({key(SDL_SCANCODE_E, true)});
    EXPECT_TRUE(desk.frame().getKeyDown(KeyCode::Web));
    // Repeats are further key-down events, told apart only by their repeat flag. If they counted
    // as presses, getKeyDown would be true again here.
    desk.send({key(SDL_SCANCODE_E, true, true), key(SDL_SCANCODE_E, true, true)});
    const TouchInput& in = desk.frame();
    EXPECT_TRUE(in.getKey(KeyCode::Web));
    EXPECT_FALSE(in.getKeyDown(KeyCode::Web));
    desk.send({key(SDL_SCANCODE_E, false)});
    EXPECT_TRUE(desk.frame().getKeyUp(KeyCode::E));
}

TEST(DesktopInputTest, LosingFocusReleasesEverything) {
    Desk desk;
    desk.send({key(SDL_SCANCODE_W, true), mouse(SDL_BUTTON_RIGHT, true)});
    desk.frame();
    // No key-up or button-up event follows the loss of focus, so this one event has to clear the W
    // key and the right button by itself.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    desk.send({focus});
    Held h = read(desk.frame());
    EXPECT_TRUE(h.buttons.empty());
    EXPECT_EQ(h.vertical, 0.0f);
}

TEST(DesktopInputTest, MouseIsThePointerFromTheBottomLeftAndItsMotionTheLookPad) {
    Desk desk;
    // The window point (100, 20) becomes the centre of its pixel measured from the bottom: x = 100
    // + 0.5 and y = 720 - 20 - 0.5 = 699.5.
    desk.send({motion(100, 20, 30, -10), mouse(SDL_BUTTON_LEFT, true, 100, 20)});
    const TouchInput& in = desk.frame();
    EXPECT_TRUE(in.pointerDown());
    EXPECT_EQ(in.pointerPosition(), (Vector2{100.5f, 699.5f}));
    EXPECT_TRUE(in.lookPadPressed());
    // Mouse up is look up, as the pad's y runs.
    EXPECT_EQ(in.lookDelta(), (Vector2{30.0f, 10.0f} * KeyTable::kMouseLook));
    EXPECT_FLOAT_EQ(in.getAxis("Mouse X"), 30.0f * KeyTable::kMouseLook);
    // Nothing moved since the last frame, so the look delta drops to zero instead of repeating,
    // while the left button is still down and keeps the pointer held.
    desk.frame();
    EXPECT_FALSE(in.lookPadPressed());
    EXPECT_EQ(in.lookDelta(), Vector2{});
    EXPECT_TRUE(in.pointerHeld());
}

TEST(DesktopInputTest, PressesTheUiClaimsAreNotTheGamesUntilReleased) {
    Desk desk;
    // The claim takes x below 50, so the press at 20 belongs to the UI and the ones at 300 to the
    // game. What counts is where the press began.
    desk.input->setUiClaim([](float x, float) { return x < 50.0f; });
    desk.send({mouse(SDL_BUTTON_LEFT, true, 20, 20)});
    const TouchInput& in = desk.frame();
    EXPECT_FALSE(in.getButton("Fire1"));
    EXPECT_FALSE(in.pointerHeld());
    // Released away from the UI: still the UI's press, so the game sees no release either.
    desk.send({mouse(SDL_BUTTON_LEFT, false, 300, 20)});
    desk.frame();
    EXPECT_FALSE(in.getButtonUp("Fire1"));
    // The release ended the claim, so a new press outside the UI reaches the game as usual.
    desk.send({mouse(SDL_BUTTON_LEFT, true, 300, 20)});
    EXPECT_TRUE(desk.frame().getButtonDown("Fire1"));
}

TEST(DesktopInputTest, RightStickTurnsTheLookPadByFrameTime) {
    Desk desk;
    // A stick gives a turning rate, not a distance: at full travel one frame turns by kStickLook
    // times the frame's seconds.
    desk.send({padAxis(SDL_CONTROLLER_AXIS_RIGHTX, 32767)});
    const TouchInput& in = desk.frame();
    EXPECT_NEAR(in.lookDelta().x, KeyTable::kStickLook / 60.0f, 1e-5f);
    EXPECT_TRUE(in.lookPadPressed());
    // No new axis event is sent, so the last stick value must persist. Twice the frame time gives
    // twice the turn.
    desk.world.frame(1.0f / 30.0f);
    EXPECT_NEAR(in.lookDelta().x, KeyTable::kStickLook / 30.0f, 1e-5f);
}

}  // namespace
}  // namespace ch
