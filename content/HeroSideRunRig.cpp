#include "content/HeroRigParts.h"
#include "hero/SideWallRun.h"
#include "platform/core/SceneObject.h"

namespace ch::hero_rig {

// The side run's pivot leans the hero's body a little toward the wall it runs on; at rest it sits on
// the root.
void buildSideRunPivot(World& w, SceneObject& hero, SideWallRun& run) {
    SceneObject& pivot = child(w, "SideRunPivot", hero, {0.0f, 0.0f, 0.0f});
    run.Side_Run_Pivot = &pivot;
    run.Side_Run_Initial = &child(w, "SideRunInitial", hero, {0.0f, 0.0f, 0.0f});
    run.Side_Run_Left = &child(w, "SideRunLeft", hero, {-0.15f, 0.0f, 0.0f});
    run.Side_Run_Right = &child(w, "SideRunRight", hero, {0.15f, 0.0f, 0.0f});
}

}  // namespace ch::hero_rig
