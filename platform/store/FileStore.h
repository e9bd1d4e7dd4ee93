#pragma once

#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/ValueTable.h"

namespace ch {

/// The save on disk.
///
/// File format: text, one entry per line, so a save can be read in a bug report:
///
///     CITYHERO-SAVE 1
///     i 1200 coins
///     f 3f400000 music volume
///     end 2 3f3726cff5a512f7
///
/// An entry is the type (`i` int, `f` float), the value, one space, and the key as the rest of the line.
/// Putting the key last means it needs no escaping: only newlines could break a line, and keys with control
/// characters are refused by set. Ints are decimal; floats are their 32 bits in hex, so every value
/// (including -0 and NaN payloads) comes back bit-exact. The trailer holds the entry count and the FNV-1a
/// 64-bit hash of every byte before it; a file without a matching trailer is damaged, which catches a
/// truncated save as well as random bytes.
///
/// Durability: a changed value is saved at once, so a crash loses nothing written before it. A save writes
/// the whole table to `<path>.tmp` and renames it over the save; rename is atomic, so a process killed
/// mid-save leaves the old file or the new one. No fsync on those saves (some values change every frame);
/// `flush()` and the destructor fsync the save and its folder, so a power loss can only damage what was
/// written since the last flush. For that case, each successful load copies the save to `<path>.bak`
/// (fsynced): a damaged save falls back to that copy, then to an empty table. Damage is logged once and is
/// never fatal, nor is any I/O error: the values in memory stay right, the first failed save is logged, and
/// later changes keep retrying. Writing a value the key already holds does not touch the disk.
///
/// The path's own faults: a symbolic link is followed and its target is saved (the link stays); a path
/// that is there but is not a regular file (a device, a FIFO, a folder) is refused with one line and the
/// game plays on in memory; a missing save beside a good last good copy is restored from it; a save that
/// is damaged or cannot be read is renamed to `<path>.damaged` (one copy, the latest) before anything
/// replaces it, and the line says so.
/// One FileStore per path: two stores on the same file would overwrite each other's saves.
class FileStore final : public KeyValueStore {
  public:
    FileStore(std::string path, Log* log);
    ~FileStore() override;
    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;

    int getInt(const std::string& key, int defaultValue = 0) const override;
    float getFloat(const std::string& key, float defaultValue = 0.0f) const override;
    void setInt(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;
    bool hasKey(const std::string& key) const override;
    void deleteKey(const std::string& key) override;
    void deleteAll() override;
    void flush() override;

    const std::string& path() const { return path_; }

    /// `$XDG_DATA_HOME/cityhero/save.dat`, else `$HOME/.local/share/cityhero/save.dat`, else
    /// `cityhero-save.dat` in the working directory. A relative XDG_DATA_HOME is ignored, as XDG asks.
    static std::string defaultPath();

  private:
    void load();
    bool loadLastGoodCopy();
    void keepLastGoodCopy(std::string_view bytes);
    void save();
    void reportFailure(std::string_view what, int error);
    void say(std::string text);
    void createParentFolders() const;

    std::string path_;      // as given, for messages
    std::string filePath_;  // the file a symbolic link at the path ends in, else the path
    std::string tmpPath_;
    std::string bakPath_;
    std::string damagedPath_;
    Log* log_ = nullptr;
    ValueTable values_;
    std::string buffer_;       // reused by every save so a per-frame write does not allocate
    bool unsaved_ = false;     // the last save failed: flush retries it
    bool unsynced_ = false;    // saved since the last fsync
    bool failing_ = false;     // a failure was logged and nothing has succeeded since
    bool memoryOnly_ = false;  // the path is not a file the store may replace
};

}  // namespace ch
