#include "content/HeroRig.h"

#include <string>

#include "content/HeroAnimations.h"
#include "content/Layers.h"
#include "content/hero/CombatRig.h"
#include "hero/BuildingDetection.h"
#include "hero/CameraController.h"
#include "hero/DirectionTimer.h"
#include "hero/DragEnemyDetection.h"
#include "hero/EnemyDetection.h"
#include "hero/FightMechanics.h"
#include "hero/GroundDetection.h"
#include "hero/HeightTrack.h"
#include "hero/PadDetector.h"
#include "hero/PlayerFollow.h"
#include "hero/PlayerFollowPosition.h"
#include "hero/PropSwingMechanics.h"
#include "hero/RopeMechanics.h"
#include "hero/SideDetector.h"
#include "hero/SideWallRun.h"
#include "hero/SimpleGroundDetection.h"
#include "hero/StreetPropDetector.h"
#include "hero/SuperPowerMechanics.h"
#include "hero/SurfaceDetection.h"
#include "hero/WallDetection.h"
#include "hero/WebDragMechanic.h"
#include "hero/WebMechanics.h"
#include "hero/WebMeshPositioning.h"
#include "hero/WebRays.h"
#include "hero/WebTouch.h"
#include "hero/WindFX.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/World.h"
#include "platform/physics/BallJoint.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/present/AudioSource.h"
#include "platform/present/Camera.h"
#include "platform/present/LineRenderer.h"
#include "platform/present/Material.h"
#include "platform/present/ParticleEffect.h"
#include "platform/present/Renderer.h"
#include "player_controller/PlayerController.h"

namespace ch {

namespace {

constexpr float kHeight = 1.8f;
constexpr float kRadius = 0.27f;  // small enough for the wall probes to reach past it

/// A child of the hero holding one trigger volume on the probe-ignored layer.
SceneObject& sensor(World& w, SceneObject& hero, const char* name, Vector3 localPos) {
    SceneObject& o = w.createObject(name, &hero.transform());
    o.setLayer(Layers::IgnoreProbes);
    o.transform().setLocalPosition(localPos);
    return o;
}

void boxTrigger(SceneObject& o, Vector3 size) {
    o.addComponentWith<BoxCollider>([&](BoxCollider& b) {
        b.setSize(size);
        b.setTrigger(true);
    });
}

void sphereTrigger(SceneObject& o, float radius) {
    o.addComponentWith<SphereCollider>([&](SphereCollider& s) {
        s.setRadius(radius);
        s.setTrigger(true);
    });
}

struct Sensors {
    EnemyDetection* enemy = nullptr;
    SimpleGroundDetection* fightGround = nullptr;
    SceneObject* ground = nullptr;
    SceneObject* surface = nullptr;
    SceneObject* leftSide = nullptr;
    SceneObject* rightSide = nullptr;
};

Sensors buildSensors(World& w, SceneObject& hero) {
    Sensors s;
    SceneObject& ground = sensor(w, hero, "GroundDetector", {0.0f, 0.0f, 0.0f});
    ground.setTag(Tags::GroundDetector);
    boxTrigger(ground, {0.4f, 0.3f, 0.4f});
    ground.addComponentWith<GroundDetection>([&](GroundDetection& g) {
        g.playerController = &hero;
        g.secondaryDetection = true;
    });
    s.ground = &ground;

    SceneObject& fightGround = sensor(w, hero, "FightGroundDetector", {0.0f, 0.0f, 0.0f});
    boxTrigger(fightGround, {0.4f, 0.3f, 0.4f});
    s.fightGround = &fightGround.addComponent<SimpleGroundDetection>();

    // Its forward ray starts inside the hero, so a criminal at arm's length is seen too.
    SceneObject& enemy = sensor(w, hero, "EnemyDetector", {0.0f, 1.0f, 0.0f});
    boxTrigger(enemy, {1.5f, 1.8f, 3.0f});
    enemy.getComponent<BoxCollider>()->setCenter({0.0f, 0.0f, 1.5f});
    s.enemy = &enemy.addComponent<EnemyDetection>();

    SceneObject& surface = sensor(w, hero, "SurfaceDetector", {0.0f, 1.0f, 0.0f});
    sphereTrigger(surface, 18.0f);  // web reach
    surface.addComponent<SurfaceDetection>();
    s.surface = &surface;

    for (auto [name, x] : {std::pair{"LeftSideDetector", -0.7f}, {"RightSideDetector", 0.7f}}) {
        SceneObject& side = sensor(w, hero, name, {x, 1.0f, 0.0f});
        boxTrigger(side, {0.6f, 1.2f, 1.0f});
        side.addComponent<SideDetector>();
        (x < 0.0f ? s.leftSide : s.rightSide) = &side;
    }
    for (auto [name, x] : {std::pair{"LeftPropDetector", -2.0f}, {"RightPropDetector", 2.0f}}) {
        SceneObject& prop = sensor(w, hero, name, {x, 1.5f, 1.0f});
        boxTrigger(prop, {3.0f, 3.0f, 3.0f});
        prop.addComponent<StreetPropDetector>();
    }
    SceneObject& wall = sensor(w, hero, "WallDetector", {0.0f, 1.0f, 0.0f});
    sphereTrigger(wall, 0.8f);
    wall.addComponent<WallDetection>();

    sensor(w, hero, "HeightTracker", {0.0f, 0.0f, 0.0f}).addComponent<HeightTrack>();

    SceneObject& drag = sensor(w, hero, "DragEnemyDetector", {0.0f, 1.0f, 10.0f});
    boxTrigger(drag, {6.0f, 4.0f, 20.0f});
    drag.addComponent<DragEnemyDetection>();
    return s;
}

SceneObject& buildCamera(World& w, SceneObject& hero, Vector3 heroPosition, Quaternion heroRotation) {
    SceneObject& cam = w.createObject("PlayerCamera");
    cam.setTag(Tags::MainCamera);
    cam.transform().setPosition(heroPosition + heroRotation * Vector3{0.0f, 2.5f, -5.0f});
    cam.transform().setRotation(heroRotation * Quaternion::Euler(12.0f, 0.0f, 0.0f));
    cam.addComponentWith<Camera>([](Camera& c) {
        c.fieldOfView = 60.0f;
        c.nearClipPlane = 0.3f;
        c.farClipPlane = 1000.0f;
    });
    SceneObject& pad = w.createObject("TouchPad", &cam.transform());
    PadDetector& padDetector = pad.addComponent<PadDetector>();
    cam.addComponentWith<CameraController>([&](CameraController& c) {
        c.player = &hero;
        c.touchPad = &padDetector;
        // The game orbits all the time: the look pad turns it while swinging or climbing, the stick
        // otherwise.
        c.follow.alwaysFollow = false;
        c.mouseOrbit.alwaysMouseOrbit = true;
    });
    return cam;
}

void tune(PlayerController& pc) {
    pc.jumping.maxFallingSpeed = 40.0f;
    player_controller::Climbing vines;
    vines.climbableTag = Tags::Climbable;
    pc.climbing = {vines};
}

std::shared_ptr<AudioClip> clip(const char* name, float length) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->length = length;
    return c;
}

/// The pendulum the hero hangs on: under an object that keeps to the hero's pose between swings, a
/// kinematic anchor ahead of and high above the hero and a rope bone on a ball joint to it. The bone
/// points along the rope, so the hero hanging under it leans toward the anchor as it sets off, hangs
/// straight below it and leans back as it rises on the far side.
struct RopeRig {
    SceneObject* follow = nullptr;
    SceneObject* rope = nullptr;
    SceneObject* bone = nullptr;
    SceneObject* rest = nullptr;
    SceneObject* stay = nullptr;
};

RopeRig buildRopeRig(World& w, SceneObject& hero, const RopeRigSettings& settings) {
    RopeRig r;
    r.follow = &w.createObject("PlayerFollow");
    r.follow->transform().setPositionAndRotation(hero.transform().position(), hero.transform().rotation());
    r.follow->addComponentWith<PlayerFollow>([&](PlayerFollow& f) { f.playerController = &hero; });

    r.rope = &w.createObject("Rope", &r.follow->transform());
    r.rope->setLayer(Layers::IgnoreProbes);
    SceneObject& anchor = w.createObject("Rope_Anchor", &r.rope->transform());
    anchor.setLayer(Layers::IgnoreProbes);
    anchor.transform().setLocalPosition(settings.anchor);
    auto& anchorBody = anchor.addComponentWith<RigidBody>([](RigidBody& b) {
        b.setKinematic(true);
        b.setUseGravity(false);
    });

    const float length = settings.anchor.magnitude();
    const Vector3 along = settings.anchor.normalized();
    const Quaternion lean = Quaternion::FromToRotation(Vector3::up(), along);
    const Vector3 bonePosition = along * settings.boneOffset;
    r.bone = &w.createObject("Rope_Bone", &r.rope->transform());
    r.bone->setLayer(Layers::IgnoreProbes);
    r.bone->transform().setLocalPosition(bonePosition);
    r.bone->transform().setLocalRotation(lean);
    r.bone->addComponentWith<RigidBody>([&](RigidBody& b) {
        b.setMass(settings.mass);
        b.setDrag(settings.drag);
        b.setAngularDrag(settings.angularDrag);
        b.setKinematic(true);
    });
    r.bone->addComponentWith<BallJoint>([&](BallJoint& j) {
        j.connectedBody = &anchorBody;
        j.anchor = {0.0f, length - settings.boneOffset, 0.0f};
    });
    r.stay = &w.createObject("Player_Stay", &r.bone->transform());
    r.stay->transform().setLocalPosition({0.0f, -settings.boneOffset, 0.0f});

    r.rest = &w.createObject("Rope_Initial", &r.rope->transform());
    r.rest->transform().setLocalPosition(bonePosition);
    r.rest->transform().setLocalRotation(lean);

    r.rope->addComponentWith<RopeMechanics>([&](RopeMechanics& m) {
        m.Player_Follow = r.follow;
        m.Rope_Bone = r.bone->getComponent<RigidBody>();
        m.Rope_Speed = WebMechanics::kRopeSpeedRest;
        m.playerController = &hero;
    });
    r.follow->addComponentWith<DirectionTimer>([&](DirectionTimer& d) { d.Rope_Object = r.rope; });
    r.rope->setActive(false);
    return r;
}

SceneObject& child(World& w, const char* name, SceneObject& parent, Vector3 localPos) {
    SceneObject& o = w.createObject(name, &parent.transform());
    o.setLayer(Layers::IgnoreProbes);
    o.transform().setLocalPosition(localPos);
    return o;
}

struct WebLine {
    SceneObject* pivot = nullptr;
    BuildingDetection* detection = nullptr;
    SceneObject* leftPoint = nullptr;
    SceneObject* rightPoint = nullptr;
};

/// The visible web: the line from a hand to the attachment point, and the rope visual's parts that
/// turn toward the side the web goes.
WebLine buildWebLine(World& w, SceneObject& hero, SceneObject& follow, SceneObject& rays,
                     SceneObject& leftHand, SceneObject& rightHand) {
    WebLine l;
    // Attachment points stay where the rays put them, so they hang under nothing.
    l.leftPoint = &w.createObject("Web_Left_Point");
    l.rightPoint = &w.createObject("Web_Right_Point");

    SceneObject& line = w.createObject("Rope_Mesh");
    line.setLayer(Layers::IgnoreProbes);
    line.addComponentWith<LineRenderer>([](LineRenderer& r) {
        r.startWidth = 0.05f;
        r.endWidth = 0.03f;
        r.startColor = {0.95f, 0.95f, 0.97f};
        r.endColor = {0.85f, 0.85f, 0.9f};
    });
    line.addComponentWith<Animator>([](Animator& a) { a.controller = webLineAnimatorController(); });
    line.setActive(false);

    l.pivot = &child(w, "Rope_Pivot", follow, {0.0f, 1.8f, 0.0f});
    SceneObject& raw = child(w, "Rope_Raw", *l.pivot, {});
    SceneObject& turning = child(w, "Rope_Visual", *l.pivot, {});
    SceneObject& turn = child(w, "Rope_Turn", turning, {});
    auto pose = [&](const char* name, float yaw) -> SceneObject& {
        SceneObject& o = child(w, name, *l.pivot, {});
        o.transform().setLocalRotation(Quaternion::Euler(-30.0f, yaw, 0.0f));
        return o;
    };
    SceneObject& turnForward = pose("Rope_Turn_Forward", 45.0f);
    SceneObject& turnBack = pose("Rope_Turn_Back", -45.0f);
    SceneObject& initialForward = pose("Rope_Initial_Forward", 30.0f);
    SceneObject& initialBack = pose("Rope_Initial_Back", -30.0f);
    SceneObject& leftLook = child(w, "Left_Look", *l.pivot, {-8.0f, 8.0f, 4.0f});
    SceneObject& rightLook = child(w, "Right_Look", *l.pivot, {8.0f, 8.0f, 4.0f});

    SceneObject* starts[2];
    for (int i = 0; i < 2; ++i) {
        SceneObject& hand = i == 0 ? leftHand : rightHand;
        starts[i] = &child(w, i == 0 ? "Web_Start_Left" : "Web_Start_Right", hand, {});
        starts[i]->addComponentWith<ParticleEffect>([](ParticleEffect& p) {
            p.duration = 0.2f;
            p.startLifetime = 0.3f;
        });
    }
    SceneObject& sound = child(w, "WebSound", hero, {0.0f, 1.8f, 0.0f});
    auto& webSound = sound.addComponent<AudioSource>();

    l.detection = &l.pivot->addComponentWith<BuildingDetection>([&](BuildingDetection& b) {
        b.playerController = &hero;
        b.Rope_Raw = &raw;
        b.Rope_Object = &turning;
        b.Web_Rays = &rays;
        b.Rope_Turn = &turn;
        b.Rope_Turn_Forward = &turnForward;
        b.Rope_Turn_Back = &turnBack;
        b.Rope_Initial_Forward = &initialForward;
        b.Rope_Initial_Back = &initialBack;
        b.Rope_Mesh = &line;
        b.Left_Look = &leftLook;
        b.Right_Look = &rightLook;
        b.Left_Web_Mesh_Pos = &leftHand;
        b.Right_Web_Mesh_Pos = &rightHand;
        b.Web_Start_Left = starts[0];
        b.Web_Start_Right = starts[1];
        b.Web_Sound = &webSound;
        b.Web_Clips = {clip("WebShot1", 0.4f), clip("WebShot2", 0.35f), clip("WebShot3", 0.45f)};
    });
    return l;
}

/// Wind streaks and their sound around the hero, not turning with it.
WindFX& buildWind(World& w, SceneObject& hero, SceneObject& ground) {
    SceneObject& around = w.createObject("PlayerFollowPosition");
    around.transform().setPosition(hero.transform().position());
    around.addComponentWith<PlayerFollowPosition>(
        [&](PlayerFollowPosition& f) { f.playerController = &hero; });
    SceneObject& fx = w.createObject("Wind_FX", &around.transform());
    fx.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
    auto& animator =
        fx.addComponentWith<Animator>([](Animator& a) { a.controller = windAnimatorController(); });
    auto& letGo = fx.addComponentWith<ClipPlayer>([](ClipPlayer& c) {
        AnimationClip gust;
        gust.name = "Wind_Let_Go";
        gust.length = 0.8f;
        c.clips = {gust};
    });
    auto& sound = fx.addComponentWith<AudioSource>([](AudioSource& a) {
        a.clip = clip("Wind", 6.0f);
        a.loop = true;
        a.playOnAwake = true;
        a.setVolume(0.0f);
    });
    return hero.addComponentWith<WindFX>([&](WindFX& wind) {
        wind.Wind_FX = &animator;
        wind.Secondary_Ground_Detector = &ground;
        wind.Wind_Let_Go_Anim = &letGo;
        wind.Wind_Sound = &sound;
    });
}

/// Everything of the web swing on and around the hero.
void buildWeb(World& w, SceneObject& hero, const Sensors& sensors, HeroRig& rig) {
    SceneObject& leftHand = child(w, "LeftHand", hero, {-0.35f, 1.75f, 0.1f});
    SceneObject& rightHand = child(w, "RightHand", hero, {0.35f, 1.75f, 0.1f});

    // High above the hero, so the web attaches up on the building walls.
    SceneObject& rays = child(w, "WebRays", hero, {0.0f, 8.0f, 2.0f});
    SceneObject& leftRest = child(w, "WebRestLeft", hero, {-8.0f, 12.0f, 6.0f});
    SceneObject& rightRest = child(w, "WebRestRight", hero, {8.0f, 12.0f, 6.0f});

    // Close around the body above the knees: a wall counts, the roof under the feet does not.
    SceneObject& touch = child(w, "WebTouch", hero, {0.0f, 1.15f, 0.0f});
    boxTrigger(touch, {0.9f, 1.3f, 0.9f});
    touch.addComponentWith<WebTouch>([&](WebTouch& t) {
        t.playerController = &hero;
        t.Prop_Ground_Detector = sensors.ground;
    });

    RopeRig rope = buildRopeRig(w, hero, ropeRigSettings());
    rig.rope = rope.rope;
    rig.ropeBone = rope.bone;
    WebLine line = buildWebLine(w, hero, *rope.follow, rays, leftHand, rightHand);
    rays.addComponentWith<WebRays>([&](WebRays& r) {
        r.playerController = &hero;
        r.Left_Ray = line.leftPoint;
        r.Right_Ray = line.rightPoint;
        r.Surface_Detector = sensors.surface;
        r.leftDefault = &leftRest;
        r.rightDefault = &rightRest;
    });

    SceneObject& whoosh = child(w, "WebMoveSound", hero, {0.0f, 1.0f, 0.0f});
    auto& moveSound = whoosh.addComponent<AudioSource>();
    hero.addComponentWith<WebMechanics>([&](WebMechanics& m) {
        m.Rope_Object = rope.rope;
        m.Rope_Bone = rope.bone;
        m.Rope_Initial = rope.rest;
        m.Player_Stay = rope.stay;
        m.Rope_Pivot = line.pivot;
        m.Web_Rays = &rays;
        m.Secondary_Ground_Detector = sensors.ground;
        m.Web_Move_Sound = &moveSound;
        m.Web_Move_Clips = {clip("Whoosh1", 0.6f), clip("Whoosh2", 0.5f), clip("Whoosh3", 0.7f)};
        m.Web_Touch = &touch;
    });
    auto& drag = hero.addComponent<WebDragMechanic>();
    hero.addComponentWith<WebMeshPositioning>([&](WebMeshPositioning& p) {
        p.webDragScript = &drag;
        p.buildingDetectionScript = line.detection;
        p.leftWebMeshPos = &leftHand;
        p.rightWebMeshPos = &rightHand;
    });
    hero.addComponent<PropSwingMechanics>();
    hero.addComponent<SuperPowerMechanics>();
    hero.addComponentWith<SideWallRun>([&](SideWallRun& run) {
        run.Left_Side_Detector = sensors.leftSide;
        run.Right_Side_Detector = sensors.rightSide;
    });
    buildWind(w, hero, *sensors.ground);
}

}  // namespace

const RopeRigSettings& ropeRigSettings() {
    static const RopeRigSettings settings;
    return settings;
}

HeroRig buildHeroRig(World& world, Vector3 position, Quaternion rotation) {
    HeroRig rig;
    SceneObject& hero = world.createObject("PlayerController");
    hero.setTag(Tags::Player);
    hero.setLayer(Layers::IgnoreProbes);
    hero.transform().setPositionAndRotation(position, rotation);
    // The hero must outlive any platform or car it hangs under.
    hero.setSurvivesAncestorRemoval(true);
    rig.root = &hero;

    hero.addComponentWith<CharacterBody>([](CharacterBody& body) {
        body.setRadius(kRadius);
        body.setHeight(kHeight);
        body.setCenter({0.0f, kHeight * 0.5f, 0.0f});
        body.setStepOffset(0.3f);
    });
    auto suit = std::make_shared<Material>("Suit");
    suit->color = {0.75f, 0.1f, 0.12f};
    hero.addComponent<Renderer>().setSharedMaterial(suit);
    hero.addComponentWith<Animator>([](Animator& a) { a.controller = heroAnimatorController(); });
    hero.addComponent<FightMechanics>();

    Sensors sensors = buildSensors(world, hero);
    rig.camera = &buildCamera(world, hero, position, rotation);
    hero.addComponentWith<PlayerController>([&](PlayerController& pc) {
        pc.playerCamera = rig.camera;
        pc.enemyDetectorScript = sensors.enemy;
        pc.fightGroundDetection = sensors.fightGround;
        tune(pc);
    });
    buildWeb(world, hero, sensors, rig);
    buildCombatRig(world, hero, *rig.camera);
    return rig;
}

}  // namespace ch
