#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace ch {

/// A class's table of animation-event methods by name. A component keeps one as a function-local
/// static and answers `onAnimationEvent` with it:
///
///     bool onAnimationEvent(std::string_view m) override {
///         static const AnimationEvents<FightMechanics> table{{"Attack_Stop", &FightMechanics::Attack_Stop},
///                                                            {"Apply_Sword", &FightMechanics::Apply_Sword}};
///         return table.call(*this, m);
///     }
template <class T>
class AnimationEvents {
  public:
    using Method = void (T::*)();

    AnimationEvents(std::initializer_list<std::pair<std::string_view, Method>> entries) : entries_(entries) {}

    bool has(std::string_view name) const { return find(name) != nullptr; }
    /// Calls the method of that name; false when the class has none.
    bool call(T& self, std::string_view name) const {
        const Method* m = find(name);
        if (!m) return false;
        (self.**m)();
        return true;
    }

  private:
    const Method* find(std::string_view name) const {
        for (const auto& e : entries_)
            if (e.first == name) return &e.second;
        return nullptr;
    }
    std::vector<std::pair<std::string_view, Method>> entries_;
};

}  // namespace ch
