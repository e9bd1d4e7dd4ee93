#pragma once

#include "platform/core/SceneObject.h"
#include "support/TestWorld.h"

namespace ch::test {

/// A test world and the two ways the game-state tests add to it: a plain object, and a component with
/// its fields set before it runs.
struct FixtureObjects {
    TestWorld t;
    SceneObject& object(const char* name, bool active = true) {
        SceneObject* o = nullptr;
        t.build([&](World& w) {
            o = &w.createObject(name);
            o->setActive(active);
        });
        return *o;
    }
    template <class T, class Setup>
    T& add(SceneObject& o, Setup setup) {
        T* c = nullptr;
        t.build([&](World&) { c = &o.addComponentWith<T>(setup); });
        return *c;
    }
    template <class T, class Setup>
    T& add(const char* name, Setup setup) {
        return add<T>(object(name), setup);
    }
};

}  // namespace ch::test
