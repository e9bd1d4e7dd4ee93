#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/store/KeyValueStore.h"

namespace ch {

/// The typed values of a store in memory, with the rules every store shares: a read of a missing key or
/// of the other type gives the default, a key with a control character is refused, and a set reports
/// whether it changed anything so a store saves (or logs) only real changes.
class ValueTable {
  public:
    using Value = KeyValueStore::Value;
    using Map = std::map<std::string, Value, std::less<>>;

    int getInt(std::string_view key, int defaultValue) const;
    float getFloat(std::string_view key, float defaultValue) const;
    bool has(std::string_view key) const { return values_.find(key) != values_.end(); }
    /// False when the key is refused or already holds this value.
    bool set(const std::string& key, Value value);
    /// False when the key was not there.
    bool erase(std::string_view key);
    /// False when the table was empty.
    bool clear();

    const Map& entries() const { return values_; }
    void replace(Map values) { values_ = std::move(values); }

  private:
    Map values_;
};

}  // namespace ch
