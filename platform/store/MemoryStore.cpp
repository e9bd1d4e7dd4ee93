#include "platform/store/MemoryStore.h"

namespace ch {

int MemoryStore::getInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && !it->second.isFloat ? it->second.intValue : defaultValue;
}

float MemoryStore::getFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.isFloat ? it->second.floatValue : defaultValue;
}

void MemoryStore::setInt(const std::string& key, int value) {
    store(key, Value::ofInt(value));
}

void MemoryStore::setFloat(const std::string& key, float value) {
    store(key, Value::ofFloat(value));
}

bool MemoryStore::hasKey(const std::string& key) const {
    return values_.contains(key);
}

void MemoryStore::deleteKey(const std::string& key) {
    values_.erase(key);
}

void MemoryStore::deleteAll() {
    values_.clear();
}

void MemoryStore::store(const std::string& key, Value value) {
    if (!isValidKey(key)) return;
    auto [it, inserted] = values_.try_emplace(key, value);
    if (!inserted) {
        if (it->second == value) return;
        it->second = value;
    }
    writeLog_.push_back({key, value.isFloat, value.intValue, value.floatValue});
}

}  // namespace ch
