#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "viewer/FigureShadows.h"
#include "viewer/GlMesh.h"
#include "viewer/GlProgram.h"
#include "viewer/ParticleBursts.h"
#include "viewer/ShapeDraw.h"
#include "viewer/TrailRibbons.h"
#include "viewer/ViewCamera.h"

namespace ch {

class Camera;
struct Mesh;
class LineRenderer;
class Renderer;
class World;

/// Draws the 3D part of a frame from the world's presentation state: the sky colour behind
/// everything, each running renderer as its object's mesh (`MeshFilter`, smooth shaded) or else its
/// collider shapes in its material's colour, a blob shadow under each figure, lit by
/// the first directional light and the ambient light, fogged by distance (exponential squared) when
/// the render settings ask for fog; then, see-through by their colours' alpha, the line renderers and the
/// trails as ribbons facing the camera and the live particle effects as bursts. While the
/// world's debug-draw channel is listened to (the viewer's debug key), its shapes go on top of it all,
/// and the character bodies that no renderer shows (the figures' capsules) are drawn see-through.
class SceneRenderer {
  public:
    /// Compiles the shaders and uploads the unit shapes; needs a current GL context.
    bool init(std::string& error);
    /// Draws into the bound framebuffer of this size; returns the view it drew with.
    ViewCamera draw(World& world, int width, int height);

    /// The camera the viewer shows: the main camera, else any running camera that draws to the screen.
    static Camera* viewCamera(World& world);

  private:
    struct Drawn {
        ShapeDraw shape;
        Color color;
    };
    void setFrameUniforms(const GlProgram& program, World& world, const ViewCamera& view) const;
    void collect(World& world);
    void drawShapes(const std::vector<Drawn>& shapes);
    void drawEffects(World& world, const ViewCamera& view);
    void drawDebug(World& world, const ViewCamera& view);
    const GlMesh* meshFor(const ShapeDraw& shape);

    GlProgram lit_;
    GlProgram unlit_;
    GlMesh cube_, sphere_, cylinder_;
    GlMesh effects_;
    std::vector<ShapeGeometry::ColorVertex> effectVertices_;
    std::vector<ParticleBursts::Particle> particles_;
    TrailRibbons trails_;
    GlMesh debugLines_;
    std::vector<ShapeGeometry::Vertex> debugVertices_;
    struct CachedMesh {
        std::weak_ptr<const TriangleMesh> source;
        GlMesh mesh;
    };
    std::map<const TriangleMesh*, CachedMesh> meshes_;
    struct CachedShaded {
        std::weak_ptr<const Mesh> source;
        GlMesh mesh;
    };
    std::map<const Mesh*, CachedShaded> shaded_;
    std::vector<Drawn> opaque_, transparent_;
    std::vector<ShapeDraw> scratch_;
    std::vector<FigureShadows::Blob> blobs_;
};

}  // namespace ch
