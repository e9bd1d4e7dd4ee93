#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace ch {

/// The world's log. Every line is kept (tests read them back); with echo on it is also printed to stderr.
class Log {
  public:
    void line(std::string text) {
        if (echo_) std::fprintf(stderr, "%s\n", text.c_str());
        if (lines_.size() >= kMaxKept) lines_.erase(lines_.begin(), lines_.begin() + kMaxKept / 2);
        lines_.push_back(std::move(text));
    }
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& text) const {
        for (const auto& l : lines_)
            if (l == text) return true;
        return false;
    }
    void clear() { lines_.clear(); }
    void setEcho(bool on) { echo_ = on; }

  private:
    // A long headless run must not grow without bound: keep the newer half once full.
    static constexpr size_t kMaxKept = 100000;
    std::vector<std::string> lines_;
    bool echo_ = false;
};

}  // namespace ch
