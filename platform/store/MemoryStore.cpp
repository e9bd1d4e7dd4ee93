/*
 * Reads and deletes pass straight to the value table, while both setters go through one helper
 * that logs a set only when the table reports a change.
 */
#include "platform/store/MemoryStore.h"

namespace ch {

int MemoryStore::getInt(const std::string& key, int defaultValue) const {
    return values_.getInt(key, defaultValue);
}

float MemoryStore::getFloat(const std::string& key, float defaultValue) const {
    return values_.getFloat(key, defaultValue);
}

void MemoryStore::setInt(const std::string& key, int value) {
    store(key, Value::ofInt(value));
}

void MemoryStore::setFloat(const std::string& key, float value) {
    store(key, Value::ofFloat(value));
}

bool MemoryStore::hasKey(const std::string& key) const {
    return values_.has(key);
}

void MemoryStore::deleteKey(const std::string& key) {
    values_.erase(key);
}

void MemoryStore::deleteAll() {
    values_.clear();
}

void MemoryStore::store(const std::string& key, Value value) {
    // A refused key or a repeated value returns false here, so setting 5 twice under one key
    // leaves one log entry.
    if (values_.set(key, value)) writeLog_.push_back({key, value.isFloat, value.intValue, value.floatValue});
}

}  // namespace ch
