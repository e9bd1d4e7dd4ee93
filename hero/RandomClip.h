#pragma once

#include <memory>
#include <vector>

#include "platform/core/Random.h"
#include "platform/present/AudioClip.h"
#include "platform/present/AudioSource.h"

namespace ch {

/// Puts a random element of `clips` on `source` and plays it; nothing without a source or clips.
inline void playRandomClip(AudioSource* source, const std::vector<std::shared_ptr<AudioClip>>& clips,
                           Random& random) {
    if (!source || clips.empty()) return;
    const int last = static_cast<int>(clips.size()) - 1;
    source->clip = clips[static_cast<size_t>(random.range(0, last))];
    source->play();
}

/// Puts `clip` on `source` and plays it; nothing without either.
inline void playClip(AudioSource* source, const std::shared_ptr<AudioClip>& clip) {
    if (!source || !clip) return;
    source->clip = clip;
    source->play();
}

}  // namespace ch
