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

}  // namespace

FileStore::FileStore(std::string path, Log* log)
    : path_(std::move(path)), tmpPath_(path_ + ".tmp"), bakPath_(path_ + ".bak"), log_(log) {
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
    if (unsaved_) save();
    if (unsaved_ || !unsynced_) return;
    int error = syncPath(path_, 0);
    if (error == 0) error = syncPath(folderOf(path_), O_DIRECTORY);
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
    std::string bytes;
    int error = 0;
    ReadResult read = readFile(path_, bytes, error);
    if (read == ReadResult::Missing) return;
    ValueTable::Map loaded;
    if (read == ReadResult::Ok && decodeSave(bytes, loaded)) {
        values_.replace(std::move(loaded));
        keepLastGoodCopy(bytes);
        return;
    }
    std::string problem =
        "save: " + path_ +
        (read == ReadResult::Ok ? " is damaged" : " cannot be read (" + errorText(error) + ")");
    say(problem + (loadLastGoodCopy() ? "; using the last good copy" : "; starting from defaults"));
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
    encodeSave(values_.entries(), buffer_);
    int error = replaceAtomically(tmpPath_, path_, buffer_, false);
    if (error == ENOENT) {
        createParentFolders();
        error = replaceAtomically(tmpPath_, path_, buffer_, false);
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
    std::filesystem::path folder = std::filesystem::path(path_).parent_path();
    if (folder.empty()) return;
    std::error_code ignored;  // a failure shows up as the save's own error
    std::filesystem::create_directories(folder, ignored);
}

}  // namespace ch
