/*
 * Wires a seeded world to an in-memory store and scripted input that tests can still reach.
 */
#include "support/TestWorld.h"

namespace ch::test {

TestWorld::TestWorld(uint64_t seed)
    : world_(std::make_unique<World>(seed)), input_(std::make_shared<ScriptedInput>()) {
    auto store = std::make_unique<MemoryStore>();
    // Taken before the move, which leaves `store` null.
    store_ = store.get();
    world_->setStore(std::move(store));
    world_->setInputSource(input_);
}

}  // namespace ch::test
