/*
 * Validates and stores presentation settings, finds the main camera and opens links. Setters
 * ignore or clamp unusable input, leaving valid state behind. A link passes the address check, is
 * recorded, and in desktop mode starts a child process whose pid is kept until a later reap finds
 * it finished.
 */
#include "platform/present/Presentation.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/present/Camera.h"

extern char** environ;

namespace ch {

std::string_view Presentation::QualitySettings::levelName() const {
    static constexpr std::string_view kNames[kLevelCount] = {"High", "Medium", "Low"};
    return level_ >= 0 && level_ < kLevelCount ? kNames[level_] : std::string_view{};
}

bool Presentation::QualitySettings::setQualityLevel(int level, bool applyExpensiveChanges) {
    if (level < 0 || level >= kLevelCount) return false;
    level_ = level;
    lastExpensive_ = applyExpensiveChanges;
    // Counts accepted calls, even when the level stays the same.
    ++changes_;
    return true;
}

Presentation::Presentation(Log* log) : log_(log) {}

Presentation::~Presentation() {
    reapOpeners();
}

void Presentation::setScreenSize(int width, int height) {
    if (width < 1 || height < 1) return;
    screenWidth_ = width;
    screenHeight_ = height;
}

void Presentation::setMasterVolume(float volume) {
    // NaN would pass through std::clamp, since its comparisons are all false.
    if (std::isnan(volume)) return;
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void Presentation::registerCamera(Camera& camera) {
    // A camera registered again keeps its place, and that order decides which one mainCamera()
    // picks.
    for (const auto& c : cameras_)
        if (c.get() == &camera) return;
    cameras_.emplace_back(&camera);
}

Camera* Presentation::mainCamera() {
    // Empty refs go first because the loop below dereferences each entry.
    cameras_.erase(
        std::remove_if(cameras_.begin(), cameras_.end(), [](const Ref<Camera>& c) { return c.empty(); }),
        cameras_.end());
    for (const auto& c : cameras_)
        if (c->isActiveAndEnabled() && c->object().compareTag(Camera::kMainCameraTag)) return c.get();
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Links

namespace {
// The prefix must be lower case, as only the characters of `s` are lowered.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

bool Presentation::isOpenableURL(std::string_view url) {
    size_t schemeLength = startsWithNoCase(url, "https://") ? 8 : (startsWithNoCase(url, "http://") ? 7 : 0);
    if (schemeLength == 0 || url.size() == schemeLength) return false;
    return std::none_of(url.begin(), url.end(), [](char ch) {
        auto c = static_cast<unsigned char>(ch);
        // Bytes from 0x80 up pass, so UTF-8 text is accepted.
        return c <= 0x20 || c == 0x7F;
    });
}

bool Presentation::openURL(std::string_view url) {
    if (!isOpenableURL(url)) {
        ++refusedLinks_;
        // The address itself is not logged: it may hold control characters.
        if (log_) log_->line("link refused: not an http(s) address");
        return false;
    }
    openedLinks_.emplace_back(url);
    if (log_) log_->line("open link " + openedLinks_.back());
    // A failed start is only logged; the link still counts as opened.
    if (linkMode_ == LinkMode::Desktop) startOpener(openedLinks_.back());
    return true;
}

void Presentation::startOpener(const std::string& url) {
    reapOpeners();
    std::string program = "xdg-open";
    // The argument array needs mutable strings, hence the local copies.
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) == 0)
        openers_.push_back(pid);
    else if (log_)
        log_->line("could not start the link opener");
}

void Presentation::reapOpeners() {
    openers_.erase(std::remove_if(openers_.begin(), openers_.end(),
                                  [](pid_t pid) {
                                      int status = 0;
                                      // WNOHANG gives 0 while the child runs, so only running
                                      // openers stay listed; a reaped child or an error drops the
                                      // entry.
                                      return waitpid(pid, &status, WNOHANG) != 0;
                                  }),
                   openers_.end());
}

}  // namespace ch
