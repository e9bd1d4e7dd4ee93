#include "viewer/Image.h"

#include <stb_image_write.h>

#include <cstdio>

namespace ch {

std::array<uint8_t, 4> Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

// stb's own file writer ignores write errors (a full disk gives a cut file and success), so the bytes go
// through a stream of ours whose every write and close is checked.
bool Image::writePng(const std::string& path) const {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    struct Sink {
        std::FILE* file;
        bool ok = true;
    } sink{file};
    auto put = [](void* context, void* data, int size) {
        auto* s = static_cast<Sink*>(context);
        if (size > 0 && std::fwrite(data, 1, static_cast<size_t>(size), s->file) != static_cast<size_t>(size))
            s->ok = false;
    };
    const bool encoded = stbi_write_png_to_func(put, &sink, width, height, 4, rgba.data(), width * 4) != 0;
    const bool closed = std::fclose(file) == 0;
    return encoded && sink.ok && closed;
}

}  // namespace ch
