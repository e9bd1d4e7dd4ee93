/*
 * Owns the ImGui context and turns SDL mouse events into the input state that ImGui reads once a
 * frame. Events between frames only change the stored position, buttons and wheel; beginFrame()
 * hands these over and resets what counts for one frame. open() must succeed before a frame is
 * begun, and each beginFrame() is paired with an endFrame().
 */
#include "viewer/UiLayer.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <cstdio>

namespace ch {

namespace {

// Drawn large and scaled down: UI texts come in many sizes.
constexpr float kFontPixels = 32.0f;
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

// ImGui numbers the buttons left, right, middle, while SDL counts the middle one before the right.
// Other buttons give -1 and are ignored.
int buttonIndex(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// Takes the first file that can be opened and loaded, else ImGui's built-in font. Probing with
// fopen comes first because ImGui treats a missing font file as an error.
ImFont* loadFont(ImGuiIO& io) {
    for (const char* path : kFontFiles)
        if (std::FILE* f = std::fopen(path, "rb")) {
            std::fclose(f);
            if (ImFont* font = io.Fonts->AddFontFromFileTTF(path, kFontPixels)) return font;
        }
    ImFontConfig config;
    config.SizePixels = kFontPixels;
    return io.Fonts->AddFontDefault(&config);
}

}  // namespace

// The renderer goes before the context that holds its data. A failed open() has already destroyed
// its context and left open_ false.
UiLayer::~UiLayer() {
    if (!open_) return;
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext();
}

bool UiLayer::open(std::string& error) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing of the UI's layout is kept between runs
    io.LogFilename = nullptr;
    font_ = loadFont(io);
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        error = "the UI's OpenGL renderer did not start";
        ImGui::DestroyContext();
        return false;
    }
    open_ = true;
    return true;
}

void UiLayer::handleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            mouseX_ = static_cast<float>(e.motion.x);
            mouseY_ = static_cast<float>(e.motion.y);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            mouseX_ = static_cast<float>(e.button.x);
            mouseY_ = static_cast<float>(e.button.y);
            int i = buttonIndex(e.button.button);
            if (i < 0) return;
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // The release does not clear the latch, so down and up before the next frame still
            // give one frame of MouseDown.
            if (down) latched_[i] = true;
            held_[i] = down;
            return;
        }
        case SDL_MOUSEWHEEL:
            wheel_ += static_cast<float>(e.wheel.y);
            return;
        case SDL_WINDOWEVENT:
            // Far outside the screen, so nothing stays hovered once the pointer has left.
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) mouseX_ = mouseY_ = -1e9f;
            return;
        default:
            return;
    }
}

void UiLayer::beginFrame(int width, int height, float dt) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    // ImGui needs a positive time step; a dt of zero, as in a paused game, becomes 1/60 s.
    io.DeltaTime = dt > 0.0f ? dt : 1.0f / 60.0f;
    io.MousePos = ImVec2(mouseX_, mouseY_);
    for (int i = 0; i < kButtons; ++i) {
        io.MouseDown[i] = held_[i] || latched_[i];
        latched_[i] = false;
    }
    io.MouseWheel = wheel_;
    wheel_ = 0.0f;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
}

void UiLayer::endFrame() {
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace ch
