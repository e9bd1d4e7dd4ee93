/*
 * Keeps typed values in one ordered map. Reads check the stored type before the value, and
 * changing calls report whether the map differs afterwards.
 */
#include "platform/store/ValueTable.h"

namespace ch {

int ValueTable::getInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && !it->second.isFloat ? it->second.intValue : defaultValue;
}

float ValueTable::getFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.isFloat ? it->second.floatValue : defaultValue;
}

bool ValueTable::set(const std::string& key, Value value) {
    if (!KeyValueStore::isValidKey(key)) return false;
    // try_emplace leaves an existing value alone, so the old one can still be compared below.
    // Replacing int 1 with float 1 counts as a change.
    auto [it, inserted] = values_.try_emplace(key, value);
    if (inserted) return true;
    if (it->second == value) return false;
    it->second = value;
    return true;
}

bool ValueTable::erase(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    values_.erase(it);
    return true;
}

bool ValueTable::clear() {
    if (values_.empty()) return false;
    values_.clear();
    return true;
}

}  // namespace ch
