#pragma once

#include <string>
#include <vector>

#include "platform/store/KeyValueStore.h"
#include "platform/store/ValueTable.h"

namespace ch {

/// One set that changed the store.
struct StoreWrite {
    std::string key;
    bool isFloat = false;
    int intValue = 0;
    float floatValue = 0.0f;
};

/// A store that lives in memory only, for tests. Its write log shows which sets really reached the store,
/// so a test can check that a component does not rewrite unchanged values (on disk each one costs a save).
/// Deletes change the table but are not logged.
class MemoryStore final : public KeyValueStore {
  public:
    int getInt(const std::string& key, int defaultValue = 0) const override;
    float getFloat(const std::string& key, float defaultValue = 0.0f) const override;
    void setInt(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;
    bool hasKey(const std::string& key) const override;
    void deleteKey(const std::string& key) override;
    void deleteAll() override;
    void flush() override {}

    const std::vector<StoreWrite>& writeLog() const { return writeLog_; }
    void clearWriteLog() { writeLog_.clear(); }

  private:
    void store(const std::string& key, Value value);

    ValueTable values_;
    std::vector<StoreWrite> writeLog_;
};

}  // namespace ch
