/*
 * Slides a box in and out of two sensor boxes sharing one spot, stepping the world after each move
 * so that contacts reach the sensors before their flags are read.
 */
#include <gtest/gtest.h>

#include "content/Layers.h"
#include "contract/Tags.h"
#include "support/SceneFixtures.h"
#include "support/TestWorld.h"
#include "world/PlayerDetection.h"
#include "world/SimplePlayerDetection.h"

using namespace ch;

// Both sensors see the hero's body volume ("PlayerDetect") coming in and going out, and nothing else;
// the simple one keeps a flag its reader cleared until the hero comes in again.
TEST(MissionSensors, SeeOnlyTheHerosBodyComeAndGo) {
    // The untagged pass is the control: same box, layer and path, so a flag raised there would
    // mean the sensors ignore the tag.
    for (const char* tag : {Tags::PlayerDetect, Tags::Untagged}) {
        test::TestWorld t;
        Layers::registerNames(t->physics());
        PlayerDetection* held = nullptr;
        SimplePlayerDetection* simple = nullptr;
        SceneObject* body = nullptr;
        t.build([&](World& w) {
            held = &test::addBox(w, "Spot", {0, 1, 0}, {2, 2, 2}, Tags::Untagged, true)
                        .addComponent<PlayerDetection>();
            simple = &test::addBox(w, "Objective", {0, 1, 0}, {2, 2, 2}, Tags::Untagged, true)
                          .addComponent<SimplePlayerDetection>();
            body = &test::addBox(w, "Body", {10, 1, 0}, {0.6f, 1.8f, 0.6f}, tag, true, Layers::IgnoreProbes);
        });
        // Compares pointers, not text; it holds because `tag` was copied from this same constant.
        const bool hero = tag == Tags::PlayerDetect;
        t.step(2);
        EXPECT_FALSE(held->playerDetected);
        body->transform().setPosition({0.3f, 1, 0});
        t.step(2);
        EXPECT_EQ(held->playerDetected, hero) << tag;
        EXPECT_EQ(simple->Player_Detected, hero) << tag;
        simple->Player_Detected = false;  // read and cleared
        // Still inside: the body now spans x 0.1 to 0.7 of the sensors' -1 to 1, so this move is
        // no new entry.
        body->transform().setPosition({0.4f, 1, 0});
        t.step(2);
        EXPECT_EQ(held->playerDetected, hero) << tag;
        EXPECT_FALSE(simple->Player_Detected) << "only an entry sets it again";
        body->transform().setPosition({10, 1, 0});
        t.step(2);
        EXPECT_FALSE(held->playerDetected) << tag;
        EXPECT_FALSE(simple->Player_Detected) << tag;
        // A second entry after a full exit, which must raise the cleared flag again.
        body->transform().setPosition({0, 1, 0});
        t.step(2);
        EXPECT_EQ(simple->Player_Detected, hero) << tag;
    }
}
