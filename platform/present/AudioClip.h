#pragma once

#include <string>

namespace ch {

/// A sound asset, shared through `std::shared_ptr`; headless it is a name and a length.
struct AudioClip {
    std::string name;
    float length = 0.0f;  // seconds
};

}  // namespace ch
