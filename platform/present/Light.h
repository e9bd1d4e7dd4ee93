#pragma once

#include "platform/core/Component.h"
#include "platform/present/Color.h"

namespace ch {

/// A light at its object's pose (a directional light shines along the object's forward).
class Light : public Component {
    CH_COMPONENT(Light)

  public:
    bool hasSteps() const override { return false; }
    enum class Type { Directional, Point, Spot };

    Type type = Type::Directional;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
    bool shadows = false;
};

}  // namespace ch
