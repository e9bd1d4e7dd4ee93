#include "platform/store/FileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/store/SaveFormat.h"

namespace ch {
namespace {

// Far above any real save: a bigger file is not ours and is not worth reading into memory.
constexpr off_t kMaxFileBytes = 64 * 1024 * 1024;

std::string errorText(int error) {
    return std::system_category().message(error);
}

// ---- file helpers: they return an errno value (0 on success) instead of throwing

enum class ReadResult { Ok, Missing, Failed };

int readAll(int fd, std::string& out) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return errno;
    if (!S_ISREG(info.st_mode)) return S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    if (info.st_size > kMaxFileBytes) return EFBIG;
    out.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < out.size()) {
        ssize_t got = ::read(fd, out.data() + done, out.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errno;
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    out.resize(done);
    return 0;
}

ReadResult readFile(const std::string& path, std::string& out, int& error) {
    // O_NONBLOCK: a FIFO at the save path must not hang the game at start.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = errno;
        // ENOTDIR: a file stands where the save's folder would be, so there is no save either.
        return error == ENOENT || error == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;
    }
    error = readAll(fd, out);
    ::close(fd);
    return error == 0 ? ReadResult::Ok : ReadResult::Failed;
}

int writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return errno;
        done += static_cast<std::size_t>(put);
    }
    return 0;
}

int writeFile(const std::string& path, std::string_view bytes, bool sync) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    int error = writeAll(fd, bytes);
    if (error == 0 && sync && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

int syncPath(const std::string& path, int flags) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
    if (fd < 0) return errno;
    int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    // Some file systems cannot fsync a folder; that is not a failure of the save.
    return error == EINVAL && (flags & O_DIRECTORY) ? 0 : error;
}

std::string folderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// The rename publishes the new file whole or not at all.
int replaceAtomically(const std::string& tmp, const std::string& target, std::string_view bytes, bool sync) {
    if (target.empty()) return ENOENT;
    int error = writeFile(tmp, bytes, sync);
    if (error == 0 && ::rename(tmp.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(tmp.c_str());
        return error;
    }
    return sync ? syncPath(folderOf(target), O_DIRECTORY) : 0;
}

// Follows a chain of symbolic links to the file they end in, so saves replace the target and keep the
// link. A dangling link gives its target (the first save creates it); a loop gives the last link, whose
// open then fails and says so.
std::string resolveLinks(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path at = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(at, error))) break;
        fs::path target = fs::read_symlink(at, error);
        if (error) break;
        at = target.is_absolute() ? target : at.parent_path() / target;
    }
    return at.string();
}

// What stands at the path when it is there and is not a regular file: saving would replace it.
const char* notAFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return nullptr;
    if (S_ISDIR(info.st_mode)) return "a folder";
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "a device";
    if (S_ISFIFO(info.st_mode)) return "a FIFO";
    if (S_ISSOCK(info.st_mode)) return "a socket";
    return "not a regular file";
}

}  // namespace

FileStore::FileStore(std::string path, Log* log)
    : path_(std::move(path)),
      filePath_(resolveLinks(path_)),
      tmpPath_(filePath_ + ".tmp"),
      bakPath_(filePath_ + ".bak"),
      damagedPath_(filePath_ + ".damaged"),
      log_(log) {
    load();
}

FileStore::~FileStore() {
    flush();
}

int FileStore::getInt(const std::string& key, int defaultValue) const {
    return values_.getInt(key, defaultValue);
}

float FileStore::getFloat(const std::string& key, float defaultValue) const {
    return values_.getFloat(key, defaultValue);
}

void FileStore::setInt(const std::string& key, int value) {
    if (values_.set(key, Value::ofInt(value))) save();
}

void FileStore::setFloat(const std::string& key, float value) {
    if (values_.set(key, Value::ofFloat(value))) save();
}

bool FileStore::hasKey(const std::string& key) const {
    return values_.has(key);
}

void FileStore::deleteKey(const std::string& key) {
    if (values_.erase(key)) save();
}

void FileStore::deleteAll() {
    if (values_.clear()) save();
}

void FileStore::flush() {
    if (memoryOnly_) return;
    if (unsaved_) save();
    if (unsaved_ || !unsynced_) return;
    int error = syncPath(filePath_, 0);
    if (error == 0) error = syncPath(folderOf(filePath_), O_DIRECTORY);
    if (error != 0) {
        reportFailure("cannot flush", error);
        return;
    }
    unsynced_ = false;
}

std::string FileStore::defaultPath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && data[0] == '/') return std::string(data) + "/cityhero/save.dat";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share/cityhero/save.dat";
    return "cityhero-save.dat";
}

void FileStore::load() {
    // Saving renames a new file over the path, which would replace a device or a FIFO with a file (or
    // fail on a folder every frame): such a path is refused and the game plays on in memory.
    if (const char* what = notAFile(filePath_)) {
        memoryOnly_ = true;
        say("save: " + path_ + " is " + what + ", not a save file; " +
            (loadLastGoodCopy() ? "using the last good copy; " : "") + "progress is not saved");
        return;
    }
    std::string bytes;
    int error = 0;
    ReadResult read = readFile(filePath_, bytes, error);
    if (read == ReadResult::Missing) {
        // Without a last good copy this is a first start; with one, the save was lost since.
        if (!loadLastGoodCopy()) return;
        say("save: " + path_ + " is missing; restored from the last good copy " + bakPath_);
        save();
        return;
    }
    ValueTable::Map loaded;
    if (read == ReadResult::Ok && decodeSave(bytes, loaded)) {
        values_.replace(std::move(loaded));
        keepLastGoodCopy(bytes);
        return;
    }
    // The next save replaces the file: whatever it holds is kept aside for whoever looks into it.
    std::string problem =
        "save: " + path_ +
        (read == ReadResult::Ok ? " is damaged" : " cannot be read (" + errorText(error) + ")");
    problem += ::rename(filePath_.c_str(), damagedPath_.c_str()) == 0
                   ? " and is kept as " + damagedPath_
                   : " and cannot be kept aside (" + errorText(errno) + ")";
    say(problem + (loadLastGoodCopy() ? "; using the last good copy" : "; starting from defaults"));
    save();
}

bool FileStore::loadLastGoodCopy() {
    std::string bytes;
    int error = 0;
    ValueTable::Map loaded;
    if (readFile(bakPath_, bytes, error) != ReadResult::Ok || !decodeSave(bytes, loaded)) return false;
    values_.replace(std::move(loaded));
    return true;
}

// Fsynced, unlike ordinary saves: this copy is what a power loss falls back to.
void FileStore::keepLastGoodCopy(std::string_view bytes) {
    int error = replaceAtomically(bakPath_ + ".tmp", bakPath_, bytes, true);
    if (error != 0) say("save: cannot keep a last good copy of " + path_ + " (" + errorText(error) + ")");
}

void FileStore::save() {
    if (memoryOnly_) return;
    encodeSave(values_.entries(), buffer_);
    int error = replaceAtomically(tmpPath_, filePath_, buffer_, false);
    if (error == ENOENT) {
        createParentFolders();
        error = replaceAtomically(tmpPath_, filePath_, buffer_, false);
    }
    unsaved_ = error != 0;
    if (error != 0) {
        reportFailure("cannot write", error);
        return;
    }
    unsynced_ = true;
    failing_ = false;
}

// A game writing every frame would otherwise fill the log with the same failure.
void FileStore::reportFailure(std::string_view what, int error) {
    if (failing_) return;
    failing_ = true;
    say("save: " + std::string(what) + " " + path_ + " (" + errorText(error) +
        "); values are kept in memory");
}

void FileStore::say(std::string text) {
    if (log_ != nullptr) log_->line(std::move(text));
}

void FileStore::createParentFolders() const {
    std::filesystem::path folder = std::filesystem::path(filePath_).parent_path();
    if (folder.empty()) return;
    std::error_code ignored;  // a failure shows up as the save's own error
    std::filesystem::create_directories(folder, ignored);
}

}  // namespace ch
