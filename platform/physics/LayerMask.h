#pragma once

#include <cstdint>

namespace ch {

inline constexpr int kLayerCount = 32;

/// A set of layers, bit i standing for layer i (0..31). Converts from plain bit patterns, so
/// `LayerMask(1u << 4)` and `mask & ~(1u << 4)` read as they would in any engine.
struct LayerMask {
    uint32_t value = 0xffffffffu;

    constexpr LayerMask() = default;
    constexpr LayerMask(uint32_t bits) : value(bits) {}

    static constexpr LayerMask everything() { return LayerMask(0xffffffffu); }
    static constexpr LayerMask nothing() { return LayerMask(0u); }
    /// The mask of one layer; a layer outside 0..31 gives the empty mask.
    static constexpr LayerMask only(int layer) {
        return layer >= 0 && layer < kLayerCount ? LayerMask(1u << layer) : nothing();
    }

    constexpr bool contains(int layer) const { return (value & only(layer).value) != 0; }
    constexpr LayerMask with(int layer) const { return LayerMask(value | only(layer).value); }
    constexpr LayerMask without(int layer) const { return LayerMask(value & ~only(layer).value); }
    constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }
    constexpr LayerMask operator&(LayerMask o) const { return LayerMask(value & o.value); }
    constexpr LayerMask operator~() const { return LayerMask(~value); }
    constexpr bool operator==(const LayerMask&) const = default;
};

/// The layer that probes skip unless their mask names it (the hero's capsule and the sensor triggers
/// live there).
inline constexpr int kIgnoreProbesLayer = 2;
/// Mask of every probe that names none: every layer but `kIgnoreProbesLayer`.
inline constexpr LayerMask kDefaultMask = LayerMask::everything().without(kIgnoreProbesLayer);

}  // namespace ch
