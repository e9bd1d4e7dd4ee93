/*
 * Builds the web swing: a pendulum the hero can hang on, the drawn web line with its hand and
 * target points, the rays and touch volume, and the wind. buildWebRig finds the wrists, makes the
 * rope rig, then the line, which hangs partly under the rope rig's follow object, and then the
 * hero's swing components, which receive pointers to these pieces. RopeRig and WebLine just carry
 * the pointers back from the helper builders. The body and sensors must exist beforehand, and so
 * must the camera where one is wanted, since its pointer is copied during the build.
 */
#include "content/HeroAnimations.h"
#include "content/HeroRigParts.h"
#include "contract/AnimationNames.h"
#include "contract/BoneNames.h"
#include "contract/Layers.h"
#include "contract/ObjectNames.h"
#include "hero/BuildingDetection.h"
#include "hero/DirectionTimer.h"
#include "hero/PlayerFollow.h"
#include "hero/PlayerFollowPosition.h"
#include "hero/PropSwingMechanics.h"
#include "hero/RopeMechanics.h"
#include "hero/SideWallRun.h"
#include "hero/SuperPowerMechanics.h"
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
#include "platform/physics/RigidBody.h"
#include "platform/present/AudioSource.h"
#include "platform/present/LineRenderer.h"
#include "platform/present/ParticleEffect.h"

namespace ch::hero_rig {

namespace {

/// The pendulum the hero hangs on: under an object that keeps to the hero's pose between swings, a
/// kinematic anchor ahead of and high above the hero and a rope bone on a ball joint to it. The bone
/// points along the rope, so the hero hanging under it leans toward the anchor as it sets off, hangs
/// straight below it and leans back as it rises on the far side.
struct RopeRig {
    SceneObject* follow = nullptr;
    // Parent of the anchor, the bone and the rest point, so switching it switches the whole
    // pendulum.
    SceneObject* rope = nullptr;
    SceneObject* bone = nullptr;
    // The bone's starting pose, kept beside the bone and not under it, so it stays put in the
    // rope's frame while the bone swings.
    SceneObject* rest = nullptr;
    // Where the hero's feet belong on the bone; it moves and leans with the bone.
    SceneObject* stay = nullptr;
};

// Lays the pendulum out in the follow object's frame with the feet at the origin. The rope runs
// from there to the anchor, and the bone sits on that line, boneOffset above the feet.
RopeRig buildRopeRig(World& w, SceneObject& hero, const RopeRigSettings& settings) {
    RopeRig r;
    r.follow = &w.createObject("PlayerFollow");
    // The rig starts at the hero's pose, so the local offsets below are offsets from his feet in
    // his own heading.
    r.follow->transform().setPositionAndRotation(hero.transform().position(), hero.transform().rotation());
    r.follow->addComponentWith<PlayerFollow>([&](PlayerFollow& f) { f.playerController = &hero; });

    r.rope = &w.createObject("Rope", &r.follow->transform());
    r.rope->setLayer(Layers::IgnoreProbes);
    SceneObject& anchor = w.createObject("Rope_Anchor", &r.rope->transform());
    anchor.setLayer(Layers::IgnoreProbes);
    anchor.transform().setLocalPosition(settings.anchor);
    // The ball joint needs a body to hold on to. Being kinematic, this one is not dragged along by
    // the bone's pull.
    auto& anchorBody = anchor.addComponentWith<RigidBody>([](RigidBody& b) {
        b.setKinematic(true);
        b.setUseGravity(false);
    });

    // With the default anchor {0, 16, 4.5} the length is about 16.62 m, the direction about {0,
    // 0.96, 0.27} and the lean about 15.7 degrees. At an offset of 1 m the bone's position equals
    // the direction.
    const float length = settings.anchor.magnitude();
    const Vector3 along = settings.anchor.normalized();
    const Quaternion lean = Quaternion::FromToRotation(Vector3::up(), along);
    const Vector3 bonePosition = along * settings.boneOffset;
    r.bone = &w.createObject(Bones::RopeBone, &r.rope->transform());
    r.bone->setLayer(Layers::IgnoreProbes);
    r.bone->transform().setLocalPosition(bonePosition);
    r.bone->transform().setLocalRotation(lean);
    r.bone->addComponentWith<RigidBody>([&](RigidBody& b) {
        b.setMass(settings.mass);
        b.setDrag(settings.drag);
        b.setAngularDrag(settings.angularDrag);
        // Holds the bone still until it is made dynamic; before that neither gravity nor a push
        // moves it.
        b.setKinematic(true);
    });
    r.bone->addComponentWith<BallJoint>([&](BallJoint& j) {
        j.connectedBody = &anchorBody;
        // Given in the bone's frame, whose y axis runs along the rope. With the defaults it is
        // 15.62 m up, and with the bone's own 1 m that makes the full 16.62 m, so the joint point
        // falls exactly on the anchor and nothing snaps when the bone is let go.
        j.anchor = {0.0f, length - settings.boneOffset, 0.0f};
    });
    r.stay = &w.createObject("Player_Stay", &r.bone->transform());
    // Undoes the bone's offset along the rope: at rest this point falls back on the rig's origin,
    // at the hero's feet, but with the rope's lean.
    r.stay->transform().setLocalPosition({0.0f, -settings.boneOffset, 0.0f});

    r.rest = &w.createObject("Rope_Initial", &r.rope->transform());
    // Must match the bone's position and rotation above, or a reset to this pose would start the
    // swing with the joint out of place.
    r.rest->transform().setLocalPosition(bonePosition);
    r.rest->transform().setLocalRotation(lean);

    r.rope->addComponentWith<RopeMechanics>([&](RopeMechanics& m) {
        m.Player_Follow = r.follow;
        m.Rope_Bone = r.bone->getComponent<RigidBody>();
        // Takes the resting speed from WebMechanics, so the two cannot start with different
        // values.
        m.Rope_Speed = WebMechanics::kRopeSpeedRest;
        m.playerController = &hero;
    });
    // Sits on the follow object and not on the rope, so it is not switched off along with the
    // rope.
    r.follow->addComponentWith<DirectionTimer>([&](DirectionTimer& d) { d.Rope_Object = r.rope; });
    // The pendulum waits switched off. The follow object is its parent, so it stays on and can
    // keep to the hero.
    r.rope->setActive(false);
    return r;
}

// What buildWebRig passes on from the line: the pivot and detection for the swing and positioning
// components, and the two points for the rays to place.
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

    // Made without a parent, so neither the hero's nor the pivot's turning moves it.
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

    // Hangs under the follow object at head height, not under the hero, so it does not take on his
    // lean while he hangs on the bone.
    l.pivot = &child(w, "Rope_Pivot", follow, {0.0f, 1.8f, 0.0f});
    SceneObject& raw = child(w, "Rope_Raw", *l.pivot, {});
    SceneObject& turning = child(w, "Rope_Visual", *l.pivot, {});
    SceneObject& turn = child(w, "Rope_Turn", turning, {});
    // The poses share a pitch of 30 degrees upward and differ in yaw: positive turns to the right,
    // negative to the left. The turn poses reach 45 degrees to the side, the initial ones 30.
    auto pose = [&](const char* name, float yaw) -> SceneObject& {
        SceneObject& o = child(w, name, *l.pivot, {});
        o.transform().setLocalRotation(Quaternion::Euler(-30.0f, yaw, 0.0f));
        return o;
    };
    SceneObject& turnForward = pose("Rope_Turn_Forward", 45.0f);
    SceneObject& turnBack = pose("Rope_Turn_Back", -45.0f);
    SceneObject& initialForward = pose("Rope_Initial_Forward", 30.0f);
    SceneObject& initialBack = pose("Rope_Initial_Back", -30.0f);
    // Mirrored targets 8 m to each side, 8 m above the pivot and 4 m ahead. With the pivot at 1.8
    // m they are 9.8 m above the follow object's origin.
    SceneObject& leftLook = child(w, "Left_Look", *l.pivot, {-8.0f, 8.0f, 4.0f});
    SceneObject& rightLook = child(w, "Right_Look", *l.pivot, {8.0f, 8.0f, 4.0f});

    // Index 0 is the left hand and 1 the right. Each start point is a child of its hand, so the
    // puff leaves from the wrist wherever the animation has moved it.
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
        // The hands found at build time. The positioning components made later hold a pointer to
        // this detection and carry the web points of their own model.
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
    // Has no parent, since a child of the hero would turn with him; the follow component is given
    // the hero instead.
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
        gust.name = AnimClips::WindLetGo;
        gust.length = 0.8f;
        c.clips = {gust};
    });
    auto& sound = fx.addComponentWith<AudioSource>([](AudioSource& a) {
        a.clip = clip("Wind", 6.0f);
        a.loop = true;
        a.playOnAwake = true;
        // The loop plays from the start but silently, so the wind is brought in by raising the
        // volume and not by starting the clip.
        a.setVolume(0.0f);
    });
    // The component sits on the hero, while the animator, clip player and sound it drives sit on
    // the separate wind object.
    return hero.addComponentWith<WindFX>([&](WindFX& wind) {
        wind.Wind_FX = &animator;
        wind.Secondary_Ground_Detector = &ground;
        wind.Wind_Let_Go_Anim = &letGo;
        wind.Wind_Sound = &sound;
    });
}

/// The rig's web point, or a stand-in at the hand's place on a hero built without one.
SceneObject& webPoint(World& w, SceneObject& hero, const char* name, Vector3 standIn) {
    // Finds the point only if the figure already hangs under the hero, so the body has to be built
    // before the web.
    if (Transform* point = hero.transform().findDeep(name)) return point->object();
    return child(w, name, hero, standIn);
}

}  // namespace

/// Everything of the web swing on and around the hero.
void buildWebRig(World& w, SceneObject& hero, const Sensors& sensors, HeroRig& rig) {
    // The web leaves from the shooters at the wrists of the body's rig.
    SceneObject& leftHand = webPoint(w, hero, Bones::LeftWebPoint, {-0.35f, 1.75f, 0.1f});
    SceneObject& rightHand = webPoint(w, hero, Bones::RightWebPoint, {0.35f, 1.75f, 0.1f});

    // High above the hero, so the web attaches up on the building walls.
    SceneObject& rays = child(w, "WebRays", hero, {0.0f, 8.0f, 2.0f});
    // Fallback points for the rays, 8 m to each side, 12 m up and 6 m ahead. As children of the
    // hero they turn with his heading.
    SceneObject& leftRest = child(w, "WebRestLeft", hero, {-8.0f, 12.0f, 6.0f});
    SceneObject& rightRest = child(w, "WebRestRight", hero, {8.0f, 12.0f, 6.0f});

    // Close around the body above the knees: a wall counts, the roof under the feet does not.
    SceneObject& touch = child(w, "WebTouch", hero, {0.0f, 1.15f, 0.0f});
    // Reaches from 0.5 m to 1.8 m above the feet (1.15 m plus or minus 0.65 m). It is added
    // directly, so it exists even when the options leave out the sensor volumes.
    boxTrigger(touch, {0.9f, 1.3f, 0.9f});
    touch.addComponentWith<WebTouch>([&](WebTouch& t) {
        t.playerController = &hero;
        t.Prop_Ground_Detector = sensors.ground;
    });

    // Comes before the line, whose pivot needs the follow object as its parent.
    RopeRig rope = buildRopeRig(w, hero, ropeRigSettings());
    rig.rope = rope.rope;
    rig.ropeBone = rope.bone;
    WebLine line = buildWebLine(w, hero, *rope.follow, rays, leftHand, rightHand);
    // The rays and the line need each other: the line's detection takes the rays object, and this
    // component takes the line's end points. So the object is made first and its component is
    // added once the line exists.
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
    // Receives both ends of a swing: the bone with its stay point to hang on, and the rest pose
    // the bone starts from.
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
    // The drag's spots and sensors are built inside the callback, so they are wired in while the
    // component is being set up. The reference is kept for the positioning components below.
    auto& drag = hero.addComponentWith<WebDragMechanic>(
        [&](WebDragMechanic& d) { buildWebDrag(w, hero, sensors, d); });
    // Each playable model hands its own web points to the lines (only the active one runs).
    auto positioning = [&](SceneObject& holder, SceneObject* left, SceneObject* right) {
        holder.addComponentWith<WebMeshPositioning>([&](WebMeshPositioning& p) {
            p.webDragScript = &drag;
            p.buildingDetectionScript = line.detection;
            p.leftWebMeshPos = left;
            p.rightWebMeshPos = right;
        });
    };
    // With playable models, each gets its own component on its own object; without them a single
    // one on the hero uses the hands found above.
    if (const Transform* models = hero.transform().find(ObjectNames::PlayerModels)) {
        for (Transform* model : models->children()) {
            // A model may lack a point; its component then gets null for that side and not another
            // model's hand.
            Transform* left = model->findDeep(Bones::LeftWebPoint);
            Transform* right = model->findDeep(Bones::RightWebPoint);
            positioning(model->object(), left ? &left->object() : nullptr,
                        right ? &right->object() : nullptr);
        }
    } else {
        positioning(hero, &leftHand, &rightHand);
    }
    hero.addComponentWith<PropSwingMechanics>([&](PropSwingMechanics& pole) {
        // A copy of the pointer, so it stays null if no camera was built before the web.
        pole.Player_Camera = rig.camera;
        pole.Web_Touch = &touch;
        pole.Prop_Left_Detect = sensors.leftProp;
        pole.Prop_Right_Detect = sensors.rightProp;
    });
    hero.addComponent<SuperPowerMechanics>();
    hero.addComponentWith<SideWallRun>([&](SideWallRun& run) {
        run.Left_Side_Detector = sensors.leftSide;
        run.Right_Side_Detector = sensors.rightSide;
        // Fills in the run's pivot and its three target points before the callback ends, so the
        // component is complete when its setup is done.
        buildSideRunPivot(w, hero, run);
    });
    // The ground sensor is dereferenced here, so it must not be null; buildSensors sets it with or
    // without volumes.
    buildWind(w, hero, *sensors.ground);
}

}  // namespace ch::hero_rig
