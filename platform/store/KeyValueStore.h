#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace ch {

/// Integer and float values under string keys: the player's save. A write is visible to reads at once.
///
/// A value keeps the type it was set with: reading it as the other type, or reading a missing key, gives the
/// caller's default, so a key reused with a new type after an update cannot be misread. Keys may hold any
/// byte except control characters (newline, tab, DEL, ...); a set with such a key stores nothing. Every store
/// refuses the same keys so that code tested against the memory store behaves the same on disk.
/// Not thread-safe: the game touches its save from the main thread only.
class KeyValueStore {
  public:
    /// A typed value. Floats compare by bit pattern: 0 and -0 differ, and a NaN written again is unchanged.
    struct Value {
        bool isFloat = false;
        int intValue = 0;
        float floatValue = 0.0f;

        static Value ofInt(int v) { return {false, v, 0.0f}; }
        static Value ofFloat(float v) { return {true, 0, v}; }
        bool operator==(const Value& o) const {
            if (isFloat != o.isFloat) return false;
            if (!isFloat) return intValue == o.intValue;
            return std::bit_cast<std::uint32_t>(floatValue) == std::bit_cast<std::uint32_t>(o.floatValue);
        }
    };

    virtual ~KeyValueStore() = default;
    virtual int getInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual float getFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual bool hasKey(const std::string& key) const = 0;
    virtual void deleteKey(const std::string& key) = 0;
    virtual void deleteAll() = 0;
    /// Makes what was written durable; the game calls it on scene loads and on quit.
    virtual void flush() = 0;

    static bool isValidKey(std::string_view key) {
        for (char c : key) {
            auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte == 0x7f) return false;
        }
        return true;
    }
};

}  // namespace ch
