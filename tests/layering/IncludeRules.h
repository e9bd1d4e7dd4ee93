#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ch::layering {

/// One wrong include: the file (relative to the root) and why, with the chain of includes that led
/// to it ("hero/A.cpp -> platform/physics/B.h -> <btBulletDynamicsCommon.h>").
struct Violation {
    std::string file;
    std::string reason;
};

/// Checks the include rules of the tree under `root` (the repository, or a fixture tree laid out
/// like it):
/// - platform/ includes nothing of the game's folders (contract/, content/, hero/, player_controller/,
///   game_state/, world/, app/, viewer/): the engine layer knows no game.
/// - Bullet's headers are included only inside platform/physics/ (and by bench/, which measures our
///   layer against plain Bullet): no other file reaches one, directly or through a header of the
///   tree.
/// Only the repository's own folders are read, never a build tree; tests/layering/fixture/ (the
/// deliberate wrong includes of the check's own test) is skipped. Violations come sorted by file.
std::vector<Violation> checkTree(const std::filesystem::path& root);

}  // namespace ch::layering
