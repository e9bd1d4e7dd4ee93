#pragma once

#include <sys/types.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/present/Color.h"

namespace ch {

class Camera;
class Log;
class Material;

/// World-wide presentation state that components set, tests read and the desktop viewer draws.
/// Owned by the world (`world.presentation()`).
class Presentation {
  public:
    /// Fog, sky and ambient light of the scene.
    struct RenderSettings {
        bool fog = false;
        Color fogColor = Color::gray();
        float fogDensity = 0.01f;
        float fogStartDistance = 0.0f;
        float fogEndDistance = 300.0f;
        std::shared_ptr<Material> skybox;
        /// What the viewer clears each frame to, behind everything drawn (it draws no skybox texture).
        Color skyColor = {0.53f, 0.70f, 0.89f, 1.0f};
        Color ambientLight = {0.2f, 0.2f, 0.2f, 1.0f};
        float ambientIntensity = 1.0f;
    };

    /// Quality levels of the project: 0 high, 1 medium, 2 low. What each level switches in the
    /// renderer is the viewer's business; here it is the chosen level and how it was applied.
    class QualitySettings {
      public:
        static constexpr int kLevelCount = 3;
        int level() const { return level_; }
        std::string_view levelName() const;
        /// Levels outside 0..2 are refused (false, nothing changes).
        bool setQualityLevel(int level, bool applyExpensiveChanges = true);
        /// Whether the last change included the changes the renderer counts as expensive.
        bool lastAppliedExpensive() const { return lastExpensive_; }
        int changeCount() const { return changes_; }

      private:
        int level_ = 0;
        bool lastExpensive_ = false;
        int changes_ = 0;
    };

    /// Headless runs (the default, and always in tests) only record and log the links they open;
    /// desktop runs also start the system opener.
    enum class LinkMode { Headless, Desktop };

    explicit Presentation(Log* log = nullptr);
    ~Presentation();
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;

    RenderSettings renderSettings;
    QualitySettings quality;

    // Screen.
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    /// Sizes below 1 pixel are refused. Default 1920 x 1080.
    void setScreenSize(int width, int height);

    // Audio.
    /// Master volume 0..1 applied to every audio source (values outside are clamped, NaN refused).
    float masterVolume() const { return masterVolume_; }
    void setMasterVolume(float volume);

    // Cameras.
    /// Cameras register themselves here when switched on.
    void registerCamera(Camera& camera);
    /// First registered camera that runs and whose object is tagged "MainCamera", or null.
    Camera* mainCamera();

    // Links.
    LinkMode linkMode() const { return linkMode_; }
    void setLinkMode(LinkMode mode) { linkMode_ = mode; }
    /// Accepts only "http://" or "https://" addresses (scheme in any case) with something after the
    /// scheme and no spaces or control characters. An accepted address is recorded and logged and,
    /// in desktop mode, handed as a single argument to the system opener (xdg-open) started without
    /// a shell. Returns whether it was accepted.
    bool openURL(std::string_view url);
    static bool isOpenableURL(std::string_view url);
    const std::vector<std::string>& openedLinks() const { return openedLinks_; }
    int refusedLinks() const { return refusedLinks_; }

  private:
    void startOpener(const std::string& url);
    void reapOpeners();

    Log* log_ = nullptr;
    int screenWidth_ = 1920;
    int screenHeight_ = 1080;
    float masterVolume_ = 1.0f;
    std::vector<Ref<Camera>> cameras_;
    LinkMode linkMode_ = LinkMode::Headless;
    std::vector<std::string> openedLinks_;
    int refusedLinks_ = 0;
    std::vector<pid_t> openers_;  // started openers not yet reaped
};

}  // namespace ch
