#pragma once

#include <memory>
#include <string>

#include "contract/Tags.h"
#include "platform/math/Vector3.h"
#include "platform/present/Color.h"

namespace ch {

class Material;
class SceneObject;
class Transform;
class World;

/// A plain coloured material for the city's practice grounds.
std::shared_ptr<Material> solidMaterial(const char* name, Color c);

/// A solid box of `size` (metres) centred at `center` (world) under `parent`, on the default layer.
SceneObject& addBlock(World& w, Transform& parent, const std::string& name, Vector3 center, Vector3 size,
                      const std::shared_ptr<Material>& mat, const char* tag = Tags::Untagged);

}  // namespace ch
