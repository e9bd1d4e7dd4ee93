/*
 * Turns each overridden engine callback into a journal line, so that a test can compare the order
 * of calls, also across several components that are given the same journal.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace ch::test {

/// Writes every engine-called step into a shared journal as "<label>:<step>".
class Recorder : public Component {
    CH_COMPONENT(Recorder)
  public:
    // Each recorder starts with a journal of its own; assign one pointer to several to see their
    // steps interleaved.
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
    std::string label = "r";
    int order = 0;
    bool recordPhysics = true;

    int executionOrder() const override { return order; }
    void onCreate() override { note("create"); }
    void onSwitchOn() override { note("on"); }
    void onStart() override { note("start"); }
    void onFrame() override { note("frame"); }
    void onPhysicsStep() override {
        if (recordPhysics) note("physics");
    }
    void onLateFrame() override { note("late"); }
    void onSwitchOff() override { note("off"); }
    void onRemove() override { note("remove"); }

    void note(const std::string& step) { journal->push_back(label + ":" + step); }
    int count(const std::string& step) const {
        int n = 0;
        // Adds 1 for an exact match of label and step; recorders sharing both journal and label
        // are counted together.
        for (const auto& e : *journal)
            n += e == label + ":" + step;
        return n;
    }
};

}  // namespace ch::test
