/*
 * Opens a real viewer window, draws a small built scene and checks the captured pixels. The
 * fixture builds the scene once per test; a test then changes it, runs frames, captures an image
 * and looks at the pixels where the game's camera or the UI layout says something should be.
 * Physics rays serve as a second opinion on what each pixel shows. The last two tests run the
 * viewer program as a separate process and check its picture, exit code and error text. All of
 * them skip when there is no display.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "content/City.h"
#include "content/HeroAnimations.h"
#include "content/HumanoidRig.h"
#include "contract/BoneNames.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/present/Camera.h"
#include "platform/present/Light.h"
#include "platform/present/LineRenderer.h"
#include "platform/present/MeshFilter.h"
#include "platform/present/ParticleEffect.h"
#include "platform/present/Presentation.h"
#include "platform/present/Renderer.h"
#include "platform/present/TrailEmitter.h"
#include "platform/present/WorldText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "support/TestWorld.h"
#include "viewer/DesktopInput.h"
#include "viewer/Viewer.h"

namespace ch {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr Color kSky{0.25f, 0.55f, 0.85f, 1.0f};

// Either variable will do: DISPLAY is set under X11 and WAYLAND_DISPLAY under Wayland.
bool haveDisplay() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

using Pixel = std::array<uint8_t, 4>;

// Compares red, green and blue and ignores alpha. The wanted colour is scaled to bytes with
// rounding: 0.55 gives 140.25, so 140, and the default tolerance accepts 138 to 142.
bool near(Pixel p, Color c, int tolerance = 2) {
    const float want[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i)
        if (std::abs(static_cast<int>(p[static_cast<size_t>(i)]) -
                     static_cast<int>(want[i] * 255.0f + 0.5f)) > tolerance)
            return false;
    return true;
}

// Makes a new material on each call, so changing one object's colour cannot change another's.
std::shared_ptr<Material> colour(Color c) {
    auto m = std::make_shared<Material>("Test");
    m->color = c;
    return m;
}

// Pinned to the canvas's bottom-left corner.
SceneObject& element(World& w, Transform& parent, const char* name, Vector2 at, Vector2 size, Color c) {
    SceneObject& o = w.createObject(name, &parent);
    UIRect& r = o.addComponent<UIRect>();
    // With both anchors and the pivot at the corner, sizeDelta is the element's full size and the
    // anchored position is its bottom-left corner.
    r.anchorMin = r.anchorMax = r.pivot = {0.0f, 0.0f};
    r.sizeDelta = size;
    r.setAnchoredPosition(at);
    o.addComponent<UIImage>().color = c;
    return o;
}

// A corner of the city with the hero in the street, a camera behind him, the sun, and a test canvas
// with a button and a bar filled to a quarter, in a window of 640 x 360.
class ViewerDisplayTest : public ::testing::Test {
  protected:
    // A skip or a failed ASSERT here keeps the test body from running, so the tests can rely on an
    // open window and a built scene. The world gets the window's size so that its camera and
    // canvas agree with the captured pixels.
    void SetUp() override {
        if (!haveDisplay()) GTEST_SKIP() << "no display; the suite runs under xvfb-run";
        std::string error;
        ASSERT_TRUE(viewer.open({kWidth, kHeight, false, false}, error)) << error;
        world->setInputSource(viewer.input());
        world->presentation().setScreenSize(kWidth, kHeight);
        world.build([this](World& w) { buildScene(w); });
    }

    void buildScene(World& w) {
        auto& rs = w.presentation().renderSettings;
        rs.skyColor = kSky;
        // Without fog, surfaces keep colours the tests can predict. The fog test switches it on
        // for itself.
        rs.fog = false;
        CityLayout city;
        city.blocksX = 2;
        city.blocksZ = 3;
        buildCity(w, city);

        // The capsule is 1.8 m high and centred 0.9 m above the feet, so the hero stands exactly
        // on the ground.
        const Vector3 feet = city.crossing(1, 0) + Vector3{0.0f, 0.0f, 6.0f};
        hero = &w.createObject("Hero");
        hero->transform().setPosition(feet + Vector3{0.0f, 0.9f, 0.0f});
        hero->addComponentWith<CapsuleCollider>([](CapsuleCollider& c) {
            c.setRadius(0.4f);
            c.setHeight(1.8f);
        });
        hero->addComponent<Renderer>().setSharedMaterial(colour({0.8f, 0.1f, 0.1f}));

        SceneObject& cam = w.createObject("MainCamera");
        cam.setTag(Camera::kMainCameraTag);
        cam.transform().setPosition(feet + Vector3{-2.0f, 8.0f, -14.0f});
        cam.transform().lookAt(feet + Vector3{1.0f, 3.0f, 30.0f});
        camera = &cam.addComponent<Camera>();

        w.createObject("Sun").addComponent<Light>().transform().setEulerAngles({50.0f, -30.0f, 0.0f});

        SceneObject& canvas = w.createObject("Canvas_Test");
        canvas.addComponent<Canvas>();
        canvas.addComponent<UIRect>();
        // The button spans x 20 to 180 and y 20 to 80, and the bar x 20 to 220 and y 100 to 120,
        // counted from the bottom left. Filled to a quarter, the bar shows its colour over the
        // first 50 of its 200 units.
        button = &element(w, canvas.transform(), "Button", {20, 20}, {160, 60}, kButtonColour);
        // The listener counts calls in the fixture, which outlives the world that owns the button.
        button->addComponent<Button>().addListener([this] { ++clicks; });
        bar = &element(w, canvas.transform(), "Bar", {20, 100}, {200, 20}, kBarColour);
        bar->getComponent<UIImage>()->type = UIImage::Type::Filled;
        bar->getComponent<UIImage>()->setFillAmount(0.25f);
    }

    // Runs some frames of 1/60 s and returns the picture of the last one. EXPECT is used because
    // ASSERT cannot stand in a function that returns a value.
    Image render(int frames = 3) {
        for (int i = 0; i < frames; ++i)
            EXPECT_TRUE(viewer.frame(world.world(), 1.0f / 60.0f));
        return viewer.capture();
    }

    // A window point (top-left origin) of a world point, as the game's camera projects it.
    SDL_Point windowPoint(Vector3 world) const {
        Vector3 s = camera->worldToScreenPoint(world);
        // Screen y counts up from the bottom and image rows count down from the top, so screen y 0
        // is row 359.
        return {static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y)};
    }
    // Corners 0 and 2 lie opposite each other, so halfway between them is the centre.
    SDL_Point centreOf(const SceneObject& element) const {
        auto c = element.getComponent<UIRect>()->worldCorners();
        Vector3 mid = (c[0] + c[2]) * 0.5f;
        return {static_cast<int>(mid.x), kHeight - 1 - static_cast<int>(mid.y)};
    }
    // Tells whether an image pixel lies on the button or the bar, or within 2 pixels of them. The
    // margin keeps samples off their blended edges.
    bool onUi(int x, int y) const {
        for (const SceneObject* e : {button, bar}) {
            auto c = e->getComponent<UIRect>()->worldCorners();
            float wy = static_cast<float>(kHeight - y);
            if (x >= c[0].x - 2 && x <= c[2].x + 2 && wy >= c[0].y - 2 && wy <= c[2].y + 2) return true;
        }
        return false;
    }

    struct Sample {
        int x, y;
        bool hit;
        float distance;
    };
    // What the camera's ray through each of a grid of pixels meets, by the physics.
    std::vector<Sample> samples() {
        std::vector<Sample> out;
        for (int gy = 0; gy < 9; ++gy)
            for (int gx = 0; gx < 16; ++gx) {
                // The window is cut into 16 by 9 cells of 40 x 40 pixels and each is sampled at
                // its middle: x runs 20, 60, ... 620 and y runs 20 to 340.
                int x = (2 * gx + 1) * kWidth / 32, y = (2 * gy + 1) * kHeight / 18;
                // The canvas covers the scene here, so the pixel says nothing about what the ray
                // meets.
                if (onUi(x, y)) continue;
                // The half pixel aims at the pixel's centre, and y is flipped because viewport y
                // runs upward.
                Vector3 v{(x + 0.5f) / kWidth, 1.0f - (y + 0.5f) / kHeight, camera->nearClipPlane};
                Vector3 from = camera->viewportToWorldPoint(v);
                // The same viewport point is taken on the far plane, so the ray follows exactly
                // what this pixel sees. It starts on the near plane, not at the camera.
                v.z = camera->farClipPlane;
                RaycastHit hit;
                bool met = Physics::raycast(world.world(), from, camera->viewportToWorldPoint(v) - from, hit);
                // A miss stores distance 0, so the distance means something only when hit is true.
                out.push_back({x, y, met, met ? hit.distance : 0.0f});
            }
        return out;
    }

    // Puts a left-button or motion event in SDL's own queue, so it takes the route of real input:
    // the viewer picks it up in its next frame. Motion carries a position only and no relative
    // movement, so it does not turn the view.
    static void pushMouse(Uint32 type, SDL_Point at) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = at.x;
            e.motion.y = at.y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = at.x;
            e.button.y = at.y;
            e.button.clicks = 1;
        }
        SDL_PushEvent(&e);
    }

    static constexpr Color kButtonColour{0.1f, 0.9f, 0.2f, 1.0f};
    static constexpr Color kBarColour{1.0f, 0.8f, 0.0f, 1.0f};

    // Members are destroyed in reverse order, so the world goes before the viewer whose input it
    // was given.
    Viewer viewer;
    test::TestWorld world;
    // The world owns these objects. The pointers are set in buildScene and hold as long as the
    // objects stay in the world.
    SceneObject* hero = nullptr;
    Camera* camera = nullptr;
    SceneObject* button = nullptr;
    SceneObject* bar = nullptr;
    int clicks = 0;
};

TEST_F(ViewerDisplayTest, SkyIsTheSkyColourAndTheCitysShapesCoverTheRest) {
    Image image = render();
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    // A sample is wrong when picture and physics disagree: sky colour where the ray hit something,
    // or another colour where it met nothing.
    int sky = 0, solid = 0, wrong = 0;
    for (const Sample& s : samples()) {
        bool isSky = near(image.at(s.x, s.y), kSky, 1);
        (s.hit ? solid : sky)++;
        if (isSky == s.hit) ++wrong;
    }
    // Both kinds are well represented; a sample may sit on an edge.
    EXPECT_GE(sky, 10);
    EXPECT_GE(solid, 10);
    EXPECT_LE(wrong, 2);

    SDL_Point h = windowPoint(hero->transform().position());
    Pixel p = image.at(h.x, h.y);
    // Light and shade change the red's brightness, so the test compares channels instead of an
    // exact colour.
    EXPECT_GT(p[0], 2 * p[1]) << "the hero's red suit";
    EXPECT_GT(p[0], 2 * p[2]);
}

// A figure standing in the street, seen from behind: its legs in the suit's blue, its forearms in
// its red, the road between its knees, and its shade on the road under it.
TEST_F(ViewerDisplayTest, AFigureShowsItsLimbsInTheSuitColoursAndItsShadowUnderIt) {
    // The hero's position is his middle, 0.9 m up, so taking that off gives the ground. The figure
    // stands 1.5 m to his side.
    const Vector3 feet = hero->transform().position() + Vector3{1.5f, -0.9f, 0.0f};
    Humanoid body;
    world.build([&](World& w) {
        SceneObject& figure = w.createObject("Figure");
        figure.transform().setPosition(feet);
        body = buildHumanoid(w, figure, heroSuitLook(), 0);
        figure.addComponentWith<Animator>([](Animator& a) {
            a.controller = heroAnimatorController();
            a.setAvatar(humanoidAvatar());
        });
    });
    // Moved to 3 m behind the figure, so that a limb covers enough pixels to be sampled by a
    // single one.
    camera->transform().setPosition(feet + Vector3{0.0f, 1.3f, -3.0f});
    camera->transform().lookAt(feet + Vector3{0.0f, 0.8f, 0.0f});
    // The Animator moves the bones during these frames. They are read only afterwards, so the
    // sampled points belong to the pose just drawn.
    Image image = render(10);
    // The middle of a part: along its bone's -y from the joint.
    auto partPixel = [&](const char* bone, float along) {
        const Transform& t = body.bone(bone)->transform();
        // The bone's rotation turns the local offset, so the point stays on the limb however it is
        // bent.
        SDL_Point p = windowPoint(t.position() + t.rotation() * Vector3{0.0f, -along, 0.0f});
        return image.at(p.x, p.y);
    };
    for (const char* thigh : {Bones::LeftUpLeg, Bones::RightUpLeg}) {
        Pixel p = partPixel(thigh, 0.2f);
        EXPECT_GT(p[2], 2 * p[0]) << thigh << ": the suit's blue";
    }
    for (const char* forearm : {Bones::LeftForeArm, Bones::RightForeArm}) {
        Pixel p = partPixel(forearm, 0.13f);
        EXPECT_GT(p[0], 2 * p[1]) << forearm << ": the suit's red";
        EXPECT_GT(p[0], 2 * p[2]) << forearm;
    }
    // Road counts as grey when green and blue are each less than 30 away from red, which neither
    // suit colour should meet.
    auto grey = [](Pixel p) { return std::abs(p[0] - p[2]) < 30 && std::abs(p[0] - p[1]) < 30; };
    SDL_Point knees = windowPoint(feet + Vector3{0.0f, 0.35f, 0.0f});
    EXPECT_TRUE(grey(image.at(knees.x, knees.y))) << "the road between the legs";
    // One point lies close beside the feet, where the shade falls, and the other 0.9 m further
    // along the same road, in the open.
    SDL_Point shade = windowPoint(feet + Vector3{0.3f, 0.0f, -0.2f});
    SDL_Point open = windowPoint(feet + Vector3{1.2f, 0.0f, -0.2f});
    Pixel a = image.at(shade.x, shade.y), b = image.at(open.x, open.y);
    EXPECT_TRUE(grey(a) && grey(b));
    // The shaded pixel must be darker by more than 40, summed over its three channels, so noise in
    // the road's shading does not pass for a shadow.
    EXPECT_LT(a[0] + a[1] + a[2] + 40, b[0] + b[1] + b[2]) << "the shadow darkens the road";
}

TEST_F(ViewerDisplayTest, FogTurnsFarSurfacesToTheFogColourButNotTheSky) {
    auto& rs = world->presentation().renderSettings;
    rs.fog = true;
    // Magenta is not used elsewhere in this scene, so a pixel near it can only come from the fog.
    rs.fogColor = {1.0f, 0.0f, 1.0f, 1.0f};
    rs.fogDensity = 0.05f;  // nothing left of a surface beyond 60 m
    Image image = render();
    int far = 0;
    for (const Sample& s : samples()) {
        Pixel p = image.at(s.x, s.y);
        // A ray that meets nothing looks at the sky, which must keep its own colour even though it
        // is infinitely far away.
        if (!s.hit) {
            EXPECT_TRUE(near(p, kSky, 1)) << s.x << "," << s.y;
        } else if (s.distance > 60.0f) {
            ++far;
            EXPECT_TRUE(near(p, rs.fogColor, 3)) << s.x << "," << s.y;
        }
    }
    // Without this count the test would pass when no sample was far enough to be checked.
    EXPECT_GE(far, 5);
    SDL_Point h = windowPoint(hero->transform().position());
    EXPECT_FALSE(near(image.at(h.x, h.y), rs.fogColor, 30)) << "the hero, 17 m away, shows through";
}

TEST_F(ViewerDisplayTest, LineRenderersAndWorldTextDrawOverTheScene) {
    const Transform& eye = camera->transform();
    // A point straight along the view direction lands in the middle of the window.
    const Vector3 ahead = eye.position() + eye.forward() * 10.0f;
    world.build([&](World& w) {
        LineRenderer& line = w.createObject("Web").addComponent<LineRenderer>();
        line.startWidth = line.endWidth = 0.5f;
        line.startColor = line.endColor = Color::green();
        // The line runs 3 m to each side of that point, so its middle covers the window's centre.
        line.setPositions({ahead - eye.right() * 3.0f, ahead + eye.right() * 3.0f});
        SceneObject& label = w.createObject("Label");
        label.transform().setPosition(ahead + eye.up() * 2.0f);
        WorldText& text = label.addComponent<WorldText>();
        text.text = "MMMM";
        text.fontSize = 30;
        text.color = {1.0f, 1.0f, 0.0f, 1.0f};
    });
    Image image = render();
    SDL_Point mid = windowPoint(ahead);
    // The tolerance of 1 demands the line's own colour, unchanged by the sun's light.
    EXPECT_TRUE(near(image.at(mid.x, mid.y), Color::green(), 1));

    SDL_Point at = windowPoint(ahead + eye.up() * 2.0f);
    int yellow = 0;
    // Scans an 80 x 30 pixel box to the right of and below the anchor. The letters cover only part
    // of it, so the test asks for more than 40 yellow pixels and not for a full box.
    for (int y = at.y; y < at.y + 30; ++y)
        for (int x = at.x; x < at.x + 80; ++x)
            if (near(image.at(x, y), {1.0f, 1.0f, 0.0f, 1.0f}, 20)) ++yellow;
    EXPECT_GT(yellow, 40) << "the text's glyphs right below its upper-left anchor";
}

// A strike burst, a trail swept across the view and a sword just ahead of the camera, each in a colour
// of its own that nothing else in the scene has.
TEST_F(ViewerDisplayTest, ParticleBurstsTrailsAndTheSwordShowInTheirColours) {
    const Transform& eye = camera->transform();
    // The three places are set apart in the view, so the pixel counts around them do not mix.
    const Vector3 burstAt = eye.position() + eye.forward() * 3.0f - eye.right() * 0.8f;
    const Vector3 trailFrom = eye.position() + eye.forward() * 5.0f + eye.up() * 0.6f;
    const Vector3 swordAt = eye.position() + eye.forward() * 4.0f + eye.right() * 1.2f - eye.up() * 0.6f;
    SceneObject* trailHolder = nullptr;
    SceneObject* sword = nullptr;
    world.build([&](World& w) {
        SceneObject& burst = w.createObject("Left_Hand_Skill_Attack");
        burst.transform().setPosition(burstAt);
        burst.addComponent<Renderer>().setSharedMaterial(colour({1.0f, 0.0f, 1.0f}));
        // Nothing here calls play(), so the effect has to start by itself. It emits for 0.5 s, and
        // the ten frames below take about 0.17 s, so the burst is still going when the picture is
        // taken.
        burst.addComponentWith<ParticleEffect>([](ParticleEffect& p) {
            p.duration = 0.5f;
            p.startLifetime = 1.0f;
        });
        trailHolder = &w.createObject("Right_Hand_Tracker");
        trailHolder->transform().setPosition(trailFrom);
        trailHolder->addComponentWith<TrailEmitter>([](TrailEmitter& t) {
            t.time = 1.0f;
            t.startWidth = t.endWidth = 0.3f;
            t.startColor = Color::cyan();
            t.endColor = {0.0f, 1.0f, 1.0f, 0.0f};
        });
        sword = &w.createObject("Sword_Model");
        sword->transform().setPosition(swordAt);
        // Turned like the camera, the flat box shows its broad side.
        sword->transform().setRotation(eye.rotation());
        sword->addComponent<MeshFilter>().mesh =
            std::make_shared<const Mesh>(Mesh::box(Vector3::zero(), {0.8f, 0.08f, 0.02f}));
        sword->addComponent<Renderer>().setSharedMaterial(colour({1.0f, 0.9f, 0.0f}));
    });
    for (int i = 0; i < 10; ++i) {
        // The holder moves before each frame, so each frame sees a new place. Nine steps of 0.15 m
        // leave it 1.35 m to the right, and the trail's 1 s life keeps the whole path visible.
        trailHolder->transform().setPosition(trailFrom + eye.right() * (0.15f * static_cast<float>(i)));
        EXPECT_TRUE(viewer.frame(world.world(), 1.0f / 60.0f));
    }
    // Pixels of a kind within `radius` pixels of a world point.
    auto count = [&](const Image& image, Vector3 around, int radius, auto&& kind) {
        // The square around the projected point is cut off at the image's borders, so no pixel
        // outside it is read.
        const SDL_Point c = windowPoint(around);
        int n = 0;
        for (int y = std::max(0, c.y - radius); y <= std::min(kHeight - 1, c.y + radius); ++y)
            for (int x = std::max(0, c.x - radius); x <= std::min(kWidth - 1, c.x + radius); ++x)
                if (kind(image.at(x, y))) ++n;
        return n;
    };
    auto magenta = [](Pixel p) { return p[0] > 150 && p[2] > 150 && p[1] < 90; };
    auto cyan = [](Pixel p) { return p[1] > 150 && p[2] > 150 && p[0] < 90; };
    // The sword is lit and may be dark, so yellow is judged by red and green against blue. The
    // other two kinds use fixed limits.
    auto yellow = [](Pixel p) { return p[0] > 2 * p[2] + 40 && p[1] > 2 * p[2] + 40; };

    Image image = viewer.capture();
    EXPECT_GT(count(image, burstAt, 60, magenta), 20) << "the burst's particles";
    // About halfway along the 1.35 m path. The holder is no longer here, so cyan at this point
    // must come from the trail and not from its head.
    const Vector3 trailMiddle = trailFrom + eye.right() * 0.7f;
    EXPECT_GT(count(image, trailMiddle, 6, cyan), 20) << "the trail along the path its object took";
    EXPECT_GT(count(image, swordAt, 8, yellow), 40) << "the sword";

    // Both changes come before one more frame, since the picture can only show them once it is
    // drawn again.
    sword->getComponent<Renderer>()->setEnabled(false);
    trailHolder->getComponent<TrailEmitter>()->clear();
    image = render(1);
    EXPECT_EQ(count(image, swordAt, 8, yellow), 0) << "a switched-off renderer is not drawn";
    // After clear() the trail can only start from the holder's present place, 0.65 m from the
    // point checked.
    EXPECT_EQ(count(image, trailMiddle, 6, cyan), 0) << "a cleared trail starts again at its object";
}

TEST_F(ViewerDisplayTest, CanvasImagesShowTheirColourAndFill) {
    Image image = render();
    SDL_Point b = centreOf(*button);
    EXPECT_TRUE(near(image.at(b.x, b.y), kButtonColour));
    auto c = bar->getComponent<UIRect>()->worldCorners();
    // Corners 0 and 1 are the bottom and top of the left edge, so this is the row at the bar's
    // mid-height.
    int y = kHeight - 1 - static_cast<int>((c[0].y + c[1].y) * 0.5f);
    // Turns a share of the bar's width into a pixel column. With a fill of 0.25, the share 0.12
    // lies inside the filled part and 0.6 well outside it.
    auto across = [&](float t) { return static_cast<int>(c[0].x + (c[3].x - c[0].x) * t); };
    EXPECT_TRUE(near(image.at(across(0.12f), y), kBarColour));
    // The wide tolerance makes this check stricter: even a colour roughly like the bar's would
    // fail.
    EXPECT_FALSE(near(image.at(across(0.6f), y), kBarColour, 30));
}

TEST_F(ViewerDisplayTest, AClickOnAButtonRunsItsCallbacksAndIsNotTheGames) {
    render(1);
    const SDL_Point on = centreOf(*button);
    bool gameSawFire = false;
    // The flag collects over frames, so a press that the game saw for just one of them still
    // counts.
    auto frame = [&] {
        EXPECT_TRUE(viewer.frame(world.world(), 1.0f / 60.0f));
        gameSawFire = gameSawFire || world->input().getButton("Fire1") || world->input().pointerHeld();
    };
    pushMouse(SDL_MOUSEMOTION, on);
    frame();
    pushMouse(SDL_MOUSEBUTTONDOWN, on);
    frame();
    // The button is down but not yet released, so the callback must not have run.
    EXPECT_EQ(clicks, 0) << "a button runs on release";
    pushMouse(SDL_MOUSEBUTTONUP, on);
    frame();
    // One frame more shows that a single release runs the callback once and not again.
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(gameSawFire);

    // Pressed and released between two frames, and away from the UI: the game's press, no click.
    const SDL_Point off{kWidth / 2, kHeight / 3};
    pushMouse(SDL_MOUSEMOTION, off);
    pushMouse(SDL_MOUSEBUTTONDOWN, off);
    pushMouse(SDL_MOUSEBUTTONUP, off);
    frame();
    // The press and release came together, so the game may see the press in one frame and the
    // release in the next. The second frame lets both pass.
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(gameSawFire);
}

TEST(ViewerCommandTest, ScreenshotWritesThePictureOfTheSceneItRan) {
    if (!haveDisplay()) GTEST_SKIP() << "no display; the suite runs under xvfb-run";
    // The process id in the name keeps test runs at the same time out of each other's folders.
    const auto dir = std::filesystem::temp_directory_path() / ("cityhero-shot-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string png = (dir / "city.png").string();
    // The save file goes to the temporary folder too, so the run does not use the player's own
    // save. Its output goes to out.txt instead of the test's log.
    const std::string command = std::string(CITYHERO_VIEWER_EXE) + " --screenshot " + png +
                                " --frames 5 --size 320x180 --scene Preview --quiet --save " +
                                (dir / "save.dat").string() + " > " + (dir / "out.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    int w = 0, h = 0, n = 0;
    // Asking for 4 channels gives RGBA whatever the file holds, which the 4 * i steps below depend
    // on.
    unsigned char* pixels = stbi_load(png.c_str(), &w, &h, &n, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 180);
    std::set<uint32_t> colours;
    // Looks at every 97th pixel, about 590 of the 57600. As 97 shares no factor with the width of
    // 320, the samples wander over the columns instead of staying in a few. Each colour is packed
    // into one number so that the set counts different ones.
    for (int i = 0; i < w * h; i += 97)
        colours.insert(static_cast<uint32_t>(pixels[4 * i]) << 16 | pixels[4 * i + 1] << 8 |
                       pixels[4 * i + 2]);
    EXPECT_GT(colours.size(), 20u) << "a scene, not an empty frame";
    stbi_image_free(pixels);
    std::filesystem::remove_all(dir);
}

TEST(ViewerCommandTest, AScreenshotThatCannotBeWrittenSaysSoAndFails) {
    if (!haveDisplay()) GTEST_SKIP() << "no display; the suite runs under xvfb-run";
    const auto dir = std::filesystem::temp_directory_path() / ("cityhero-full-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string err = (dir / "err.txt").string();
    // On Linux /dev/full can be opened but refuses written data as a full disk would, so the
    // failure comes at the write. Error output goes to a file to be read below.
    const std::string command =
        std::string(CITYHERO_VIEWER_EXE) +
        " --screenshot /dev/full --frames 2 --size 64x64 --scene Preview --quiet --save " +
        (dir / "save.dat").string() + " > /dev/null 2> " + err;
    const int status = std::system(command.c_str());
    // The system() result is a wait status, and its exit code is only meaningful if the process
    // ended normally.
    ASSERT_TRUE(WIFEXITED(status)) << command;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(err);
    std::string line, all;
    // Reading by line drops the line ends, so they are put back. The message searched for includes
    // its own, which proves that nothing follows the path on that line.
    while (std::getline(in, line))
        all += line + "\n";
    // Searching instead of comparing the whole text allows other lines, such as a driver's
    // warnings, on the error output.
    EXPECT_NE(all.find("cityhero-viewer: could not write '/dev/full'\n"), std::string::npos) << all;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ch
