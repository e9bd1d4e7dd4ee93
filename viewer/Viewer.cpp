/*
 * Runs the window: it sets up SDL and OpenGL, passes events to the UI and the game's input, and
 * draws each frame. After open(), the caller repeats frame() until it returns false. A frame
 * handles events first, then advances the world, and then draws scene and UI into an off-screen
 * target that is copied to the window. Everything tied to the window lives in one State, whose
 * destruction also cleans up after a failed open().
 */
#include "viewer/Viewer.h"

#include <SDL.h>

#include <vector>

#include "platform/core/World.h"
#include "platform/present/DebugDraw.h"
#include "platform/present/Presentation.h"
#include "viewer/DesktopInput.h"
#include "viewer/KeyTable.h"
#include "viewer/RenderTarget.h"
#include "viewer/SceneRenderer.h"
#include "viewer/UiLayer.h"
#include "viewer/UiPainter.h"

namespace ch {

struct Viewer::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool hidden = false;
    std::vector<SDL_GameController*> pads;
    // Owners of GL objects: made after the context and gone before it.
    std::unique_ptr<RenderTarget> target;
    std::unique_ptr<SceneRenderer> scene;
    std::unique_ptr<UiLayer> ui;
    UiPainter painter;
    bool toggleDebugDraw = false;  // the debug key went down since the last frame

    // Members are destroyed only after this body has run, when the context would already be gone,
    // so the GL owners are reset by hand first. The null checks let it clean up a State that was
    // only partly set up.
    ~State() {
        ui.reset();
        scene.reset();
        target.reset();
        for (SDL_GameController* p : pads)
            SDL_GameControllerClose(p);
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

Viewer::Viewer() : input_(std::make_shared<DesktopInput>()) {}

// Defaulted here because State must be a complete type where it is destroyed.
Viewer::~Viewer() = default;

std::shared_ptr<DesktopInput> Viewer::input() const {
    return input_;
}

bool Viewer::open(const Settings& settings, std::string& error) {
    s_ = std::make_unique<State>();
    // A click that focuses the window also counts as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        // The message is fetched before the reset, since the teardown calls SDL again.
        error = std::string("no display: ") + SDL_GetError();
        s_.reset();
        return false;
    }
    // Controllers are optional: a machine without them still gets its window.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    // SDL applies these attributes when the window and context are created, so they must be set
    // before that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | (settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    s_->hidden = settings.hidden;
    s_->window = SDL_CreateWindow("City Hero", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                  settings.height, flags);
    if (s_->window) s_->context = SDL_GL_CreateContext(s_->window);
    // Without a window no context is attempted, so this one test covers both failures.
    if (!s_->context) {
        error = std::string("no OpenGL 3.3 window: ") + SDL_GetError();
        s_.reset();
        return false;
    }
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    s_->target = std::make_unique<RenderTarget>();
    s_->scene = std::make_unique<SceneRenderer>();
    s_->ui = std::make_unique<UiLayer>();
    if (!s_->scene->init(error) || !s_->ui->open(error)) {
        s_.reset();
        return false;
    }
    UiPainter* painter = &s_->painter;
    // Lets the input ask whether a point belongs to the UI. The answer comes from the last painted
    // frame, so before the first one nothing is claimed.
    input_->setUiClaim([painter](float x, float y) { return painter->claims(x, y); });
    return true;
}

// Empties the queue even after a quit event, so later events still reach the UI and the input.
bool Viewer::pollEvents() {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_CONTROLLERDEVICEADDED:
                // Here SDL passes a device index, but on removal an instance id, hence the two
                // different lookups. A controller has to stay open for its events to arrive, so
                // the handle is kept.
                if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
                    s_->pads.push_back(pad);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.cdevice.which)) {
                    std::erase(s_->pads, pad);
                    SDL_GameControllerClose(pad);
                }
                break;
            case SDL_KEYDOWN:
                // Tab holds the mouse in the window for endless turning, and lets it go again.
                if (e.key.keysym.scancode == SDL_SCANCODE_TAB && !e.key.repeat)
                    SDL_SetRelativeMouseMode(SDL_GetRelativeMouseMode() ? SDL_FALSE : SDL_TRUE);
                // Repeats are ignored so that holding the key switches once. Two presses between
                // frames cancel each other out.
                if (e.key.keysym.scancode == KeyTable::kDebugDrawKey && !e.key.repeat)
                    s_->toggleDebugDraw = !s_->toggleDebugDraw;
                break;
            default:
                break;
        }
        s_->ui->handleEvent(e);
        input_->handleEvent(e);
    }
    return open;
}

bool Viewer::frame(World& world, float dt) {
    // False before a successful open() and once the window is asked to close; in both cases the
    // world does not advance.
    if (!s_ || !pollEvents()) return false;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(s_->window, &width, &height);
    // The sizes are set before the world advances, so its step already works with this frame's
    // size.
    world.presentation().setScreenSize(width, height);
    input_->setWindowHeight(height);
    if (s_->toggleDebugDraw) {
        DebugDraw& channel = world.debugDraw();
        channel.setListening(!channel.listening());
        s_->toggleDebugDraw = false;
    }
    draw(world, width, height, dt);
    return true;
}

// The world advances before the scene is drawn, so the picture shows the state after dt. The
// target is bound before both scene and UI, which puts the UI into captured images too. The
// painter needs the view the scene was drawn with to place the world texts.
void Viewer::draw(World& world, int width, int height, float dt) {
    s_->ui->beginFrame(width, height, dt);
    world.frame(dt);
    s_->target->resize(width, height);
    s_->target->bind();
    ViewCamera view = s_->scene->draw(world, s_->target->width(), s_->target->height());
    s_->painter.paint(world, view, s_->ui->font());
    s_->ui->endFrame();
    // A hidden window shows nothing, but the finished picture stays in the target for capture().
    if (s_->hidden) return;
    s_->target->blitToWindow();
    SDL_GL_SwapWindow(s_->window);
}

Image Viewer::capture() const {
    // Without an open window the result is an empty image.
    return s_ ? s_->target->read() : Image{};
}

}  // namespace ch
