/*
 * Passes the model's hand references on every frame; the right hand serves both scripts, and a
 * missing script is skipped.
 */
#include "hero/WebMeshPositioning.h"

#include "hero/BuildingDetection.h"
#include "hero/WebDragMechanic.h"

namespace ch {

void WebMeshPositioning::onFrame() {
    if (WebDragMechanic* drag = webDragScript.get()) drag->ropeDragPos = rightWebMeshPos;
    if (BuildingDetection* line = buildingDetectionScript.get()) {
        line->Left_Web_Mesh_Pos = leftWebMeshPos;
        line->Right_Web_Mesh_Pos = rightWebMeshPos;
    }
}

}  // namespace ch
