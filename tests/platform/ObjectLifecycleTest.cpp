/*
 * Drives small worlds through creating, switching, copying, reparenting, removing and loading, and
 * checks which hooks of a component run, when and in what order. Recorder components write each
 * hook into a shared journal of strings, which the tests compare with an exact list or search for
 * counts. Objects are made inside build(), and step() then advances the frame, which is when
 * starts, removals and scene loads take effect. The tests therefore read state both before and
 * after a step to tell immediate effects from deferred ones.
 */
#include <gtest/gtest.h>

#include "support/Recorder.h"
#include "support/TestWorld.h"

using namespace ch;
using namespace ch::test;

namespace {

/// Holds references into its own tree and out of it, to check how copies remap them.
class Linker : public Component {
    CH_COMPONENT(Linker)
  public:
    Ref<SceneObject> child;
    Ref<SceneObject> outside;
    Ref<Recorder> recorder;
    // Mixes a target inside the copied tree with one outside it, so a remap that treats a whole
    // list alike is caught.
    std::vector<Ref<SceneObject>> list;
};

/// A subclass without a class macro of its own: it shares its base's class name.
class SubLinker final : public Linker {};

}  // namespace

TEST(ObjectLifecycle, SwitchOnAndOffRunSynchronouslyAndOnlyOnChange) {
    TestWorld t;
    Recorder* r = nullptr;
    SceneObject* parent = nullptr;
    t.build([&](World& w) {
        parent = &w.createObject("Parent");
        r = &w.createObject("Child", &parent->transform()).addComponent<Recorder>();
    });
    t.step();
    // The first step has already logged creation, switching on and start. Clearing here lets the
    // next comparison be an exact list holding the single "off".
    r->journal->clear();
    r->setEnabled(false);
    r->setEnabled(false);
    EXPECT_EQ(*r->journal, (std::vector<std::string>{"r:off"}));
    parent->setActive(false);  // already off: nothing more
    // A component is on when both its own flag and its object's chain of parents allow it. Here
    // its own flag is set again while the parent is inactive, so "on" has to wait for the parent.
    r->setEnabled(true);       // object inactive: stays off
    EXPECT_EQ(r->count("on"), 0);
    parent->setActive(true);
    EXPECT_EQ(r->count("on"), 1);
    EXPECT_TRUE(r->isActiveAndEnabled());
    // Inactive objects run nothing, but their fields stay readable and writable.
    parent->setActive(false);
    // Switching the parent off has just logged an "off", so the journal is emptied after that call
    // and not before it.
    r->journal->clear();
    r->label = "x";
    t.step(3, 0.02f);
    EXPECT_TRUE(r->journal->empty());
}

TEST(ObjectLifecycle, CreationWaitsForFirstActivation) {
    TestWorld t;
    SceneObject* o = nullptr;
    Recorder* r = nullptr;
    t.build([&](World& w) {
        o = &w.createObject("Later");
        // Made inactive before the recorder is added, so that adding the component cannot trigger
        // its creation hook.
        o->setActive(false);
        r = &o->addComponent<Recorder>();
    });
    t.step();
    EXPECT_TRUE(r->journal->empty());
    o->setActive(true);
    // Both hooks run inside setActive, before any further step; the start follows in the next one.
    EXPECT_EQ(*r->journal, (std::vector<std::string>{"r:create", "r:on"}));
    t.step();
    EXPECT_EQ(r->count("start"), 1);
}

TEST(ObjectLifecycle, RemovalIsDeferredEmptiesRefsAndRunsRemoveOnce) {
    TestWorld t;
    SceneObject* root = nullptr;
    Recorder* childRec = nullptr;
    t.build([&](World& w) {
        root = &w.createObject("Root");
        childRec = &w.createObject("Child", &root->transform()).addComponent<Recorder>();
    });
    t.step();
    Ref<SceneObject> rootRef = root;
    Ref<Recorder> recRef = childRec;
    // Copies the shared pointer, which keeps the list readable after the recorder that wrote to it
    // is gone.
    auto journal = childRec->journal;
    t->remove(*root);
    // The duplicate request must be harmless: the count below still expects a single remove entry.
    t->remove(*root);
    EXPECT_TRUE(rootRef);  // still there until the end of the frame
    EXPECT_NE(t->find("Child"), nullptr);
    t.step();
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(recRef);
    EXPECT_EQ(t->find("Child"), nullptr);
    int removes = 0;
    for (const auto& e : *journal)
        removes += e == "r:remove";
    EXPECT_EQ(removes, 1);
    // The second entry from the end is "off" and the last is the remove, so a component is
    // switched off before its remove hook runs.
    EXPECT_EQ(journal->at(journal->size() - 2), "r:off");
}

TEST(ObjectLifecycle, ChildFlaggedToSurviveMovesToRootKeepingItsPose) {
    TestWorld t;
    SceneObject *car = nullptr, *hero = nullptr;
    t.build([&](World& w) {
        car = &w.createObject("Car");
        car->transform().setPosition({10, 0, 0});
        car->transform().setRotation(Quaternion::Euler(0, 90, 0));
        hero = &w.createObject("Hero", &car->transform());
        hero->transform().setLocalPosition({0, 2, 1});
        // Without this flag the hero would go the way of the wheel, which has the same parent and
        // is gone after the step.
        hero->setSurvivesAncestorRemoval(true);
        w.createObject("Wheel", &car->transform());
    });
    // Taken while still under the car. A yaw of 90 degrees turns local z into world x, so the
    // local offset (0, 2, 1) puts the hero at (11, 2, 0).
    Vector3 pose = hero->transform().position();
    Ref<SceneObject> heroRef = hero;
    t->remove(*car);
    t.step();
    ASSERT_TRUE(heroRef);
    EXPECT_EQ(heroRef->transform().parent(), nullptr);
    EXPECT_TRUE(heroRef->transform().position() == pose);
    EXPECT_EQ(t->find("Wheel"), nullptr);
}

TEST(ObjectLifecycle, SpawnedCopyRemapsInternalReferences) {
    TestWorld t;
    SceneObject* outside = nullptr;
    SceneObject* tmpl = nullptr;
    t.build([&](World& w) {
        outside = &w.createObject("Outside");
        tmpl = &w.createTemplate("Enemy");
        SceneObject& hand = w.createTemplate("Hand");
        // Passing false keeps the hand's local values. Parenting it to the template makes it part
        // of the tree that spawn copies.
        hand.transform().setParent(&tmpl->transform(), false);
        auto& rec = hand.addComponent<Recorder>();
        auto& link = tmpl->addComponent<Linker>();
        link.child = &hand;
        link.outside = outside;
        link.recorder = &rec;
        link.list = {&hand, outside};
    });
    EXPECT_EQ(t->find("Enemy"), nullptr);  // templates are not in the scene
    SceneObject& copy = t->spawn(*tmpl, Vector3{1, 2, 3}, Quaternion::identity());
    auto* link = copy.getComponent<Linker>();
    ASSERT_NE(link, nullptr);
    ASSERT_TRUE(link->child);
    // A remapped reference points at the copy's own hand. Left alone, it would still point at the
    // template's hand.
    EXPECT_EQ(&link->child->transform(), copy.transform().child(0));
    EXPECT_EQ(link->outside.get(), outside);
    // References to components are remapped like those to objects: the target is the recorder on
    // the copied hand.
    EXPECT_EQ(link->recorder.get(), copy.transform().child(0)->object().getComponent<Recorder>());
    EXPECT_EQ(link->list[0].get(), link->child.get());
    EXPECT_EQ(link->list[1].get(), outside);
    EXPECT_TRUE(copy.transform().position() == Vector3(1, 2, 3));
    // The copy is created and switched on now and starts on the next frame.
    auto* rec = link->recorder.get();
    EXPECT_EQ(*rec->journal, (std::vector<std::string>{"r:create", "r:on"}));
    auto templateJournal = rec->journal;  // shared with the template until detached here
    // Gives the copy its own list with the two entries so far. What the copy logs from now on no
    // longer reaches the template's list, so that one can be checked by itself.
    rec->journal = std::make_shared<std::vector<std::string>>(*templateJournal);
    t.step();
    EXPECT_EQ(rec->journal->at(2), "r:start");
    // The template itself never runs.
    EXPECT_EQ(templateJournal->size(), 2u);
}

TEST(ObjectLifecycle, SpawningALiveObjectKeepsItsCurrentValues) {
    TestWorld t;
    Recorder* r = nullptr;
    t.build([&](World& w) { r = &w.createObject("Live").addComponent<Recorder>(); });
    t.step();
    // Changed after the object was built, so a copy taken from the values it was built with would
    // fail the check below.
    r->label = "changed";
    SceneObject& copy = t->spawn(r->object());
    EXPECT_EQ(copy.getComponent<Recorder>()->label, "changed");
    EXPECT_NE(copy.getComponent<Recorder>(), r);
}

TEST(ObjectLifecycle, LookUps) {
    TestWorld t;
    SceneObject *a = nullptr, *b = nullptr;
    t.build([&](World& w) {
        a = &w.createObject("Thing");
        a->setTag("Enemy");
        b = &w.createObject("Thing");
        b->setTag("Enemy");
        b->addComponent<Recorder>();
    });
    // Two active objects share the name, and the one created first is found. Once it is inactive
    // the search passes over it and yields the second.
    EXPECT_EQ(t->find("Thing"), a);
    a->setActive(false);
    EXPECT_EQ(t->find("Thing"), b);
    EXPECT_EQ(t->findAllWithTag("Enemy").size(), 1u);
    b->setName("Other");
    // Renaming takes effect at once: the old name finds nothing, as the other holder of it is
    // inactive.
    EXPECT_EQ(t->find("Thing"), nullptr);
    EXPECT_EQ(t->find("Other"), b);
    EXPECT_NE(b->getComponentByName("Recorder"), nullptr);
    EXPECT_EQ(b->getComponentByName("Linker"), nullptr);
    EXPECT_NE(t->findComponent<Recorder>(), nullptr);
}

TEST(ObjectLifecycle, ComponentLookUpsByClassBaseAndMacrolessSubclassInAnyOrder) {
    TestWorld t;
    SceneObject *base = nullptr, *sub = nullptr;
    t.build([&](World& w) {
        base = &w.createObject("Base");
        base->addComponent<Linker>();
        sub = &w.createObject("Sub");
        sub->addComponent<Recorder>();
        sub->addComponent<SubLinker>();
    });
    // Asked first of the base class's object, then of the subclass's, then the other way round: each
    // answer stands on its own.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(base->getComponent<SubLinker>(), nullptr);
        EXPECT_NE(sub->getComponent<SubLinker>(), nullptr);
        EXPECT_NE(base->getComponent<Linker>(), nullptr);
        // A lookup by base class returns the derived component, while line by line the reverse
        // fails: a plain Linker is not a SubLinker.
        EXPECT_EQ(sub->getComponent<Linker>(), sub->getComponent<SubLinker>());
        EXPECT_EQ(sub->getComponents<Component>().size(), 2u);
        EXPECT_EQ(base->getComponent<Recorder>(), nullptr);
        EXPECT_NE(sub->getComponent<Recorder>(), nullptr);
    }
}

TEST(ObjectLifecycle, SceneLoadKeepsSurvivorsAndHappensOnce) {
    TestWorld t;
    int builds = 0;
    t->registerScene("Level", [&](World& w) {
        ++builds;
        w.createObject("LevelThing");
    });
    SceneObject* keeper = nullptr;
    t.build([&](World& w) {
        keeper = &w.createObject("Keeper");
        keeper->setSurvivesSceneLoad(true);
        w.createObject("Temporary");
    });
    Ref<SceneObject> keeperRef = keeper;
    t->loadScene("Level");
    // Two requests in the same frame lead to one build and a load count of one.
    t->loadScene("Level");
    t.step();
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(t->sceneLoadCount(), 1u);
    EXPECT_TRUE(keeperRef);
    EXPECT_EQ(t->find("Temporary"), nullptr);
    EXPECT_NE(t->find("LevelThing"), nullptr);
    // No scene is registered under this name. The request leaves the current scene, its name and
    // its objects as they were.
    t->loadScene("Nowhere");
    t.step();
    EXPECT_EQ(t->sceneName(), "Level");
    EXPECT_NE(t->find("LevelThing"), nullptr);
}

TEST(ObjectLifecycle, ReparentingKeepsOrResetsTheWorldPose) {
    TestWorld t;
    SceneObject *p = nullptr, *c = nullptr;
    t.build([&](World& w) {
        p = &w.createObject("P");
        p->transform().setPosition({5, 0, 0});
        p->transform().setRotation(Quaternion::Euler(0, 90, 0));
        p->transform().setLocalScale({2, 2, 2});
        c = &w.createObject("C");
        c->transform().setPosition({5, 0, 2});
    });
    c->transform().setParent(&p->transform(), true);
    EXPECT_TRUE(c->transform().position() == Vector3(5, 0, 2));
    // The world offset from the parent is (0, 0, 2). Undoing the 90 degree yaw gives (-2, 0, 0),
    // and dividing by the parent's scale of 2 gives (-1, 0, 0).
    EXPECT_TRUE(c->transform().localPosition() == Vector3(-1, 0, 0));
    // The world size is kept as well, so the local scale has to make up for the parent's factor of
    // 2.
    EXPECT_NEAR(c->transform().lossyScale().x, 1.0f, 1e-5f);
    // With false the local values stay and the world pose changes, so the local (-1, 0, 0) becomes
    // the world position.
    c->transform().setParent(nullptr, false);
    EXPECT_TRUE(c->transform().position() == Vector3(-1, 0, 0));
    // An object cannot be its own parent; the call reports this by returning false.
    EXPECT_FALSE(p->transform().setParent(&p->transform()));
    // A NaN never reaches a pose.
    c->transform().setPosition({std::nanf(""), 0, 0});
    EXPECT_TRUE(c->transform().position().isFinite());
    // The refused write is counted, so a bad pose leaves a trace even though the position stays
    // finite.
    EXPECT_EQ(t->refusedPoseWrites(), 1u);
}

// An object created under a template is a part of it: outside the scene and copied with it, and
// `setAsFirstSibling` makes it the copy's first child.
TEST(ObjectLifecycle, ObjectsCreatedUnderATemplateArePartsOfIt) {
    TestWorld t;
    SceneObject* tmpl = nullptr;
    t.build([&](World& w) {
        tmpl = &w.createTemplate("Body");
        w.createObject("Arm", &tmpl->transform());
        SceneObject& root = w.createObject("RootBone", &tmpl->transform());
        root.transform().setLocalPosition({0, 1, 0});
        // RootBone is created after Arm, so without this call it would be the second child.
        root.transform().setAsFirstSibling();
    });
    EXPECT_EQ(t->find("RootBone"), nullptr);
    EXPECT_TRUE(tmpl->transform().child(0)->object().isTemplate());
    SceneObject& copy = t->spawn(*tmpl, Vector3{2, 0, 0}, Quaternion::identity());
    ASSERT_EQ(copy.transform().childCount(), 2u);
    EXPECT_EQ(copy.transform().child(0)->object().name(), "RootBone");
    // The spawn position (2, 0, 0) plus the bone's local (0, 1, 0).
    EXPECT_TRUE(copy.transform().child(0)->position() == Vector3(2, 1, 0));
    EXPECT_EQ(t->find("RootBone"), &copy.transform().child(0)->object());
}
