/*
 * Draws a world in passes whose order matters: opaque shapes fill the depth buffer, see-through
 * shapes and effects blend over them, and debug lines come last with no depth test. `collect`
 * sorts the objects into an opaque and a see-through list, and `drawShapes` fetches a GPU mesh for
 * each entry from `meshFor`, which uploads a mesh on first use and caches it. Ribbons and
 * particles are rebuilt in world space every frame and go out in one unlit draw. `init` must have
 * succeeded before the first `draw`.
 */
#include "viewer/SceneRenderer.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/physics/CharacterBody.h"
#include "platform/present/Camera.h"
#include "platform/present/DebugDraw.h"
#include "platform/present/Light.h"
#include "platform/present/LineRenderer.h"
#include "platform/present/MeshFilter.h"
#include "platform/present/Presentation.h"
#include "platform/present/Renderer.h"
#include "viewer/ColliderShapes.h"
#include "viewer/DebugLines.h"
#include "viewer/FigureShadows.h"
#include "viewer/ParticleBursts.h"
#include "viewer/RibbonBuilder.h"

namespace ch {

namespace {

// Has no version line because it is pasted into both fragment shaders. Where density times
// distance is 1, about 37 percent of the surface's colour remains; at 2 it is about 2 percent.
constexpr const char* kFog = R"(
uniform vec3 uEye;
uniform int uFog;
uniform float uFogDensity;
uniform vec4 uFogColor;
vec3 fogged(vec3 colour, vec3 world) {
    if (uFog == 0) return colour;
    float d = uFogDensity * length(world - uEye);
    return mix(uFogColor.rgb, colour, clamp(exp(-d * d), 0.0, 1.0));
}
)";

// Normals get a matrix of their own, since the model matrix would tilt them off the surface under
// uneven scaling.
constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    gl_Position = uViewProjection * world;
}
)";

// The light direction is the way the light travels, hence the minus sign in the dot product. The
// normal is normalized again because interpolation across a triangle shortens it.
constexpr const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragment;
void main() {
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    vec3 lit = uColor.rgb * (uAmbient + uLightColor * diffuse);
    fragment = vec4(fogged(lit, vWorld), uColor.a);
}
)";

// Takes no model matrix: ribbons, particles and debug lines arrive in world space.
constexpr const char* kUnlitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec4 vColor;
void main() {
    vWorld = aPosition;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr const char* kUnlitFragment = R"(
in vec3 vWorld;
in vec4 vColor;
out vec4 fragment;
void main() {
    fragment = vec4(fogged(vColor.rgb, vWorld), vColor.a);
}
)";

// GLSL wants the version line first, and `fogged` has to be declared before the body that calls
// it.
std::string fragmentSource(const char* body) {
    return std::string("#version 330 core\n") + kFog + body;
}

Vector3 rgb(Color c, float scale = 1.0f) {
    return {c.r * scale, c.g * scale, c.b * scale};
}

const Light* sun(World& world) {
    for (const Light* l : world.findComponents<Light>())
        if (l->isActiveAndEnabled() && l->type == Light::Type::Directional) return l;
    return nullptr;
}

}  // namespace

bool SceneRenderer::init(std::string& error) {
    if (!lit_.build(kLitVertex, fragmentSource(kLitFragment).c_str(), error)) return false;
    if (!unlit_.build(kUnlitVertex, fragmentSource(kUnlitFragment).c_str(), error)) return false;
    cube_ = GlMesh(ShapeGeometry::cube());
    sphere_ = GlMesh(ShapeGeometry::sphere());
    cylinder_ = GlMesh(ShapeGeometry::cylinder());
    return true;
}

// Cameras that draw into a texture are passed over, even the main one. With none left the result
// is null, and `draw` falls back to an overview.
Camera* SceneRenderer::viewCamera(World& world) {
    if (Camera* main = Camera::main(world); main && !main->targetTexture) return main;
    for (Camera* c : world.findComponents<Camera>())
        if (c->isActiveAndEnabled() && !c->targetTexture) return c;
    return nullptr;
}

void SceneRenderer::setFrameUniforms(const GlProgram& program, World& world, const ViewCamera& view) const {
    const auto& rs = world.presentation().renderSettings;
    // Uniforms go to the program in use, so this comes before the first `set`. The program stays
    // in use afterwards, which lets callers add their own uniforms.
    program.use();
    program.set("uViewProjection", view.viewProjection());
    program.set("uEye", view.position);
    program.set("uFog", rs.fog ? 1 : 0);
    // The shader squares the density, so a negative value would fog just like a positive one; here
    // it counts as no fog.
    program.set("uFogDensity", std::max(0.0f, rs.fogDensity));
    program.set("uFogColor", rs.fogColor);
}

ViewCamera SceneRenderer::draw(World& world, int width, int height) {
    const auto& rs = world.presentation().renderSettings;
    const Camera* camera = viewCamera(world);
    ViewCamera view = camera ? ViewCamera::of(*camera)
                             : ViewCamera::overview(static_cast<float>(width) / std::max(1, height));

    glViewport(0, 0, width, height);
    glClearColor(rs.skyColor.r, rs.skyColor.g, rs.skyColor.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);  // mesh colliders are one-sided, but seen from behind they still hide
    glDisable(GL_BLEND);

    setFrameUniforms(lit_, world, view);
    const Light* light = sun(world);
    // Without a sun the light's colour is black, so the direction no longer matters and only the
    // ambient light remains.
    lit_.set("uLightDirection", light ? light->transform().forward() : Vector3::down());
    lit_.set("uLightColor", light ? rgb(light->color, light->intensity) : Vector3::zero());
    lit_.set("uAmbient", rgb(rs.ambientLight, rs.ambientIntensity));

    collect(world);
    drawShapes(opaque_);
    glEnable(GL_BLEND);
    // The frame stays opaque: see-through shapes darken or tint it, never its alpha.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // See-through shapes are still hidden by opaque ones, but leave no depth of their own, so they
    // can't hide each other.
    glDepthMask(GL_FALSE);
    drawShapes(transparent_);
    drawEffects(world, view);
    // Must be restored before the next frame, because `glClear` leaves the depth buffer untouched
    // while depth writes are off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);

    // Lets debug lines show through walls; `draw` turns the test on again at the start of each
    // frame.
    glDisable(GL_DEPTH_TEST);
    drawDebug(world, view);
    return view;
}

void SceneRenderer::collect(World& world) {
    opaque_.clear();
    transparent_.clear();
    for (const auto& o : world.objects()) {
        if (!o->activeInHierarchy() || o->removalPending()) continue;
        const Renderer* r = o->getComponent<Renderer>();
        if (!r || !r->isActiveAndEnabled()) continue;
        std::shared_ptr<Material> m = r->sharedMaterial();
        Color c = m ? m->color : Color::white();
        if (c.a <= 0.0f) continue;
        auto& list = c.a < 1.0f ? transparent_ : opaque_;
        // A mesh takes the place of the collider shapes, so an object that has both is drawn once.
        if (const MeshFilter* filter = o->getComponent<MeshFilter>(); filter && filter->mesh) {
            list.push_back(
                {{ShapeDraw::Shape::Shaded, o->transform().localToWorldMatrix(), nullptr, filter->mesh}, c});
            continue;
        }
        scratch_.clear();
        ColliderShapes::collect(*o, scratch_);
        for (const ShapeDraw& s : scratch_)
            list.push_back({s, c});
    }
    // Shade goes first among the see-through shapes: it lies under everything else.
    blobs_.clear();
    FigureShadows::collect(world, blobs_);
    // Each blob goes to the front of the list, which is drawn in order. A strength of 0.5 gives
    // black at alpha 0.15.
    for (const FigureShadows::Blob& b : blobs_)
        transparent_.insert(transparent_.begin(), {b.disc, {0.0f, 0.0f, 0.0f, 0.3f * b.strength}});
    if (world.debugDraw().listening()) {
        for (const CharacterBody* body : world.findComponents<CharacterBody>()) {
            const SceneObject& o = body->object();
            // A renderer that is switched off counts here too, so a figure hidden on purpose gets
            // no debug capsule.
            if (!body->isActiveAndEnabled() || o.getComponent<Renderer>()) continue;
            scratch_.clear();
            ColliderShapes::collect(o, scratch_);
            for (const ShapeDraw& s : scratch_)
                transparent_.push_back({s, {0.2f, 0.9f, 0.35f, 0.35f}});
        }
    }
    // Frees the GPU copies of meshes that no longer exist; the weak pointers let the cache notice
    // this without keeping a mesh alive.
    std::erase_if(meshes_, [](const auto& entry) { return entry.second.source.expired(); });
    std::erase_if(shaded_, [](const auto& entry) { return entry.second.source.expired(); });
}

// The result points at a member or into a map node. Later insertions don't move map nodes, so it
// holds until the entry is replaced or erased. Null means that the shape has no mesh, and the
// caller skips it.
const GlMesh* SceneRenderer::meshFor(const ShapeDraw& shape) {
    switch (shape.shape) {
        case ShapeDraw::Shape::Cube:
            return &cube_;
        case ShapeDraw::Shape::Sphere:
            return &sphere_;
        case ShapeDraw::Shape::Cylinder:
            return &cylinder_;
        case ShapeDraw::Shape::Mesh:
            break;
        case ShapeDraw::Shape::Shaded: {
            if (!shape.shaded) return nullptr;
            auto it = shaded_.find(shape.shaded.get());
            // The key is a bare address, which a new mesh may take over from a dead one. The
            // expiry check keeps the old geometry from being drawn for it.
            if (it == shaded_.end() || it->second.source.expired())
                it = shaded_
                         .insert_or_assign(
                             shape.shaded.get(),
                             CachedShaded{shape.shaded, GlMesh(ShapeGeometry::mesh(*shape.shaded))})
                         .first;
            return &it->second.mesh;
        }
    }
    if (!shape.mesh) return nullptr;
    auto it = meshes_.find(shape.mesh.get());
    if (it == meshes_.end() || it->second.source.expired())
        it = meshes_
                 .insert_or_assign(shape.mesh.get(),
                                   CachedMesh{shape.mesh, GlMesh(ShapeGeometry::mesh(*shape.mesh))})
                 .first;
    return &it->second.mesh;
}

// Draws in list order without sorting by distance. It sets only the per-shape uniforms and relies
// on `draw` having set the view, light and fog for this frame.
void SceneRenderer::drawShapes(const std::vector<Drawn>& shapes) {
    lit_.use();
    for (const Drawn& d : shapes) {
        const GlMesh* mesh = meshFor(d.shape);
        if (!mesh) continue;
        lit_.set("uModel", d.shape.model);
        lit_.setNormalMatrix("uNormalMatrix", d.shape.model);
        lit_.set("uColor", d.color);
        mesh->draw();
    }
}

void SceneRenderer::drawEffects(World& world, const ViewCamera& view) {
    effectVertices_.clear();
    for (const auto& o : world.objects()) {
        if (!o->activeInHierarchy() || o->removalPending()) continue;
        if (const LineRenderer* line = o->getComponent<LineRenderer>(); line && line->enabled())
            RibbonBuilder::add(*line, view.position, effectVertices_);
    }
    // Recording comes before the ribbons are built, so they include this frame, and before the
    // early return below, so it also runs when there is nothing to draw.
    trails_.record(world);
    trails_.addRibbons(view.position, effectVertices_);
    particles_.clear();
    ParticleBursts::collect(world, particles_);
    ParticleBursts::addDiscs(particles_, view.right(), view.up(), effectVertices_);
    if (effectVertices_.empty()) return;
    setFrameUniforms(unlit_, world, view);
    effects_.upload(effectVertices_);
    effects_.draw();
}

void SceneRenderer::drawDebug(World& world, const ViewCamera& view) {
    const DebugDraw& channel = world.debugDraw();
    if (!channel.listening() || channel.shapes().empty()) return;
    debugVertices_.clear();
    DebugLines::add(channel, debugVertices_);
    // Sets the fog switch from the render settings, so the override has to come after it.
    setFrameUniforms(unlit_, world, view);
    unlit_.set("uFog", 0);  // development lines stay readable in the fog
    debugLines_.upload(debugVertices_);
    debugLines_.drawLines();
}

}  // namespace ch
