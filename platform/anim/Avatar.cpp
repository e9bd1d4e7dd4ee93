/*
 * Stores one path per bone in a fixed array; an out-of-range bone such as Count is ignored on
 * writes and reads as empty.
 */
#include "platform/anim/Avatar.h"

namespace ch {

namespace {
size_t slot(HumanBone bone) {
    return static_cast<size_t>(bone);
}
}  // namespace

void Avatar::setBone(HumanBone bone, std::string path) {
    if (slot(bone) < paths_.size()) paths_[slot(bone)] = std::move(path);
}

const std::string& Avatar::bonePath(HumanBone bone) const {
    static const std::string none;
    return slot(bone) < paths_.size() ? paths_[slot(bone)] : none;
}

}  // namespace ch
