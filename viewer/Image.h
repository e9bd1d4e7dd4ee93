#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ch {

/// An RGBA picture, 8 bits a channel, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    /// (0, 0) is the top-left pixel; outside the picture reads as transparent black.
    std::array<uint8_t, 4> at(int x, int y) const;
    /// False when the file cannot be written.
    bool writePng(const std::string& path) const;
};

}  // namespace ch
