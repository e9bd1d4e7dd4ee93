/*
 * Makes the plain boxes of the practice grounds, each with a collider and a renderer on one
 * object; the material is shared, so several blocks can wear the same one.
 */
#include "content/SceneBlocks.h"

#include "contract/Layers.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/present/Material.h"
#include "platform/present/Renderer.h"

namespace ch {

std::shared_ptr<Material> solidMaterial(const char* name, Color c) {
    auto m = std::make_shared<Material>(name);
    m->color = c;
    return m;
}

SceneObject& addBlock(World& w, Transform& parent, const std::string& name, Vector3 center, Vector3 size,
                      const std::shared_ptr<Material>& mat, const char* tag) {
    SceneObject& o = w.createObject(name, &parent);
    o.setLayer(Layers::Default);
    o.setTag(tag);
    o.transform().setPosition(center);
    // The size goes into the collider and the scale is left alone, so a caller can still scale the
    // block as a whole.
    o.addComponentWith<BoxCollider>([&](BoxCollider& b) { b.setSize(size); });
    o.addComponent<Renderer>().setSharedMaterial(mat);
    return o;
}

}  // namespace ch
