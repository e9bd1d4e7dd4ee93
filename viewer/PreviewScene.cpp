/*
 * Fills an empty world with a fixed showpiece for the viewer. `registerPreviewScene` only stores
 * the builder under the scene's name; `buildPreviewScene` does the work when the scene is loaded.
 * The city comes first, because the hero, the web line and the camera are all placed from its
 * layout and the line looks up one of its buildings by name. The HUD is added last and depends on
 * none of the others.
 */
#include "viewer/PreviewScene.h"

#include <algorithm>
#include <memory>

#include "content/City.h"
#include "content/Layers.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/present/Camera.h"
#include "platform/present/Light.h"
#include "platform/present/LineRenderer.h"
#include "platform/present/Presentation.h"
#include "platform/present/Renderer.h"
#include "platform/present/WorldText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace ch {

namespace {

CityLayout previewLayout() {
    CityLayout layout;
    layout.blocksX = 4;
    layout.blocksZ = 5;
    return layout;
}

std::shared_ptr<Material> colour(const char* name, Color c) {
    auto m = std::make_shared<Material>(name);
    m->color = c;
    return m;
}

// Pinned to the canvas's top-left corner.
SceneObject& hudElement(World& w, Transform& parent, const char* name, Vector2 at, Vector2 size) {
    SceneObject& o = w.createObject(name, &parent);
    UIRect& r = o.addComponent<UIRect>();
    // With both anchors and the pivot on one corner, the position is the plain offset between the
    // two top-left corners: {24, -20} means 24 to the right and 20 down.
    r.anchorMin = r.anchorMax = r.pivot = {0.0f, 1.0f};
    r.sizeDelta = size;
    r.setAnchoredPosition(at);
    return o;
}

void hud(World& w) {
    SceneObject& canvas = w.createObject("Canvas_HUD");
    canvas.addComponent<Canvas>();
    canvas.addComponent<UIRect>();
    Transform& root = canvas.transform();
    UIText& title = hudElement(w, root, "Title", {24, -20}, {420, 40}).addComponent<UIText>();
    title.text = "City Hero";
    title.fontSize = 30;
    // The back and the bar share one rectangle, so the 30 percent that the fill of 0.7 leaves bare
    // shows the dark back.
    hudElement(w, root, "HealthBack", {24, -66}, {260, 18}).addComponent<UIImage>().color = {0, 0, 0, 0.5f};
    UIImage& health = hudElement(w, root, "Health", {24, -66}, {260, 18}).addComponent<UIImage>();
    health.color = {0.85f, 0.15f, 0.15f, 1.0f};
    health.type = UIImage::Type::Filled;
    health.setFillAmount(0.7f);
}

}  // namespace

void buildPreviewScene(World& world) {
    auto& rs = world.presentation().renderSettings;
    rs.fog = true;
    // Fog in the sky's colour lets far buildings melt into the background. At density 0.004 a
    // surface 250 m away keeps about 37 percent of its own colour, and at the camera's far plane
    // of 600 m almost none, so the clipping there goes unseen.
    rs.fogColor = rs.skyColor;
    rs.fogDensity = 0.004f;
    rs.ambientLight = {0.38f, 0.4f, 0.45f, 1.0f};

    const CityLayout city = previewLayout();
    buildCity(world, city);

    // The hero stands in the street between the first two columns of blocks, looking north.
    const Vector3 feet = city.crossing(1, 0) + Vector3{0.0f, 0.0f, 6.0f};
    SceneObject& hero = world.createObject("Hero");
    hero.setTag(Tags::Player);
    hero.setLayer(Layers::IgnoreProbes);
    // Raises the object by half the capsule's height of 1.8, so that `feet` stays at street level.
    hero.transform().setPosition(feet + Vector3{0.0f, 0.9f, 0.0f});
    hero.addComponentWith<CapsuleCollider>([](CapsuleCollider& c) {
        c.setRadius(0.4f);
        c.setHeight(1.8f);
    });
    hero.addComponent<Renderer>().setSharedMaterial(colour("Suit", {0.8f, 0.1f, 0.12f}));
    SceneObject& label = world.createObject("HeroLabel", &hero.transform());
    // Relative to the hero's raised position, which puts the label 2.4 m above the street and 0.6
    // m above the capsule's top.
    label.transform().setLocalPosition({0.0f, 1.5f, 0.0f});
    WorldText& name = label.addComponent<WorldText>();
    name.text = "Hero";
    name.anchor = TextAnchor::LowerCenter;

    // A web line from the hand up to the wall of the next block on the right.
    const Vector3 block = city.blockCenter(1, 1);
    // The layout's lowest height stands in when the building is not found or has no box collider.
    float wallTop = city.minHeight;
    if (SceneObject* b = world.find("Building_1_1"))
        if (const auto* box = b->getComponent<BoxCollider>()) wallTop = box->size().y;
    SceneObject& web = world.createObject("WebLine", &hero.transform());
    LineRenderer& line = web.addComponent<LineRenderer>();
    line.startWidth = line.endWidth = 0.12f;
    // Both ends are world positions, although the object is a child of the hero. The far end stays
    // 1 m below the wall's top and no higher than 24 m: a 15 m wall gives 14, a 40 m wall gives
    // 24. Half a block is taken off x to get from the block's centre to its near side.
    line.setPositions({feet + Vector3{0.45f, 1.5f, 0.0f},
                       {block.x - city.blockSize * 0.5f, std::min(wallTop - 1.0f, 24.0f), block.z - 6.0f}});

    SceneObject& camera = world.createObject("MainCamera");
    camera.setTag(Tags::MainCamera);
    camera.transform().setPosition(feet + Vector3{-24.0f, 75.0f, -45.0f});
    // Has to follow the position, since the direction to the target is taken from where the camera
    // stands.
    camera.transform().lookAt(feet + Vector3{30.0f, 0.0f, 70.0f});
    camera.addComponentWith<Camera>([](Camera& c) { c.farClipPlane = 600.0f; });

    SceneObject& sun = world.createObject("Sun");
    sun.transform().setRotation(Quaternion::Euler(50.0f, -30.0f, 0.0f));
    sun.addComponentWith<Light>([](Light& l) { l.intensity = 0.9f; });

    hud(world);
}

void registerPreviewScene(World& world) {
    if (!world.hasScene(kPreviewScene)) world.registerScene(kPreviewScene, buildPreviewScene);
}

}  // namespace ch
