#include "content/ClimbingCourse.h"

#include "content/City.h"
#include "content/ClimbingGrounds.h"
#include "content/SceneBlocks.h"
#include "contract/Tags.h"
#include "platform/core/World.h"

namespace ch {

namespace {

constexpr float kWingThickness = 1.0f;

}  // namespace

ClimbingCourse climbingCourse(const CityLayout& city) {
    ClimbingCourse course;
    course.street = climbingGrounds(city).street;
    // Past the crossing beyond the climbing grounds: the street's next stretch starts a pitch on.
    const float stretch = city.pitch() + city.streetWidth * 0.5f;
    const Vector3 left(-city.streetWidth * 0.25f, 0.0f, 0.0f);
    course.column = course.street + left + Vector3(0.0f, 0.0f, stretch + 6.0f);
    course.block = course.street + Vector3(0.0f, 0.0f, stretch + 17.0f);
    course.corner = course.street + left + Vector3(-0.5f, 0.0f, stretch + 26.0f);
    return course;
}

void buildClimbingCourse(World& world, const CityLayout& city) {
    const ClimbingCourse c = climbingCourse(city);
    SceneObject& root = world.createObject("ClimbingCourse");
    const auto brick = solidMaterial("CourseBrick", {0.62f, 0.42f, 0.34f});
    const auto stone = solidMaterial("CourseStone", {0.6f, 0.6f, 0.56f});

    addBlock(world, root.transform(), "CourseColumn", c.column + Vector3(0.0f, c.columnHeight * 0.5f, 0.0f),
             {c.columnSide, c.columnHeight, c.columnSide}, stone, Tags::Climbable);
    addBlock(world, root.transform(), "CourseBlock", c.block + Vector3(0.0f, c.blockSize.y * 0.5f, 0.0f),
             c.blockSize, brick, Tags::Climbable);

    // The L: a long wall across the street whose face looks back toward the start, and a short one
    // along the street meeting it at the inner corner.
    const float longLength = 6.0f, shortLength = 5.0f;
    addBlock(
        world, root.transform(), "CourseWallLong",
        c.corner + Vector3(longLength * 0.5f - kWingThickness, c.wallHeight * 0.5f, kWingThickness * 0.5f),
        {longLength, c.wallHeight, kWingThickness}, stone, Tags::Climbable);
    addBlock(world, root.transform(), "CourseWallShort",
             c.corner + Vector3(-kWingThickness * 0.5f, c.wallHeight * 0.5f, -shortLength * 0.5f),
             {kWingThickness, c.wallHeight, shortLength}, stone, Tags::Climbable);
}

}  // namespace ch
