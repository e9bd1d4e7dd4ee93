#include "platform/store/FileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace ch {
namespace {

using Table = std::map<std::string, KeyValueStore::Value, std::less<>>;

constexpr std::string_view kHeader = "CITYHERO-SAVE 1\n";
constexpr std::string_view kTrailer = "end ";
// Far above any real save: a bigger file is not ours and is not worth reading into memory.
constexpr off_t kMaxFileBytes = 64 * 1024 * 1024;

std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::string errorText(int error) {
    return std::system_category().message(error);
}

// ---- encoding helpers

void appendHex(std::string& out, std::uint64_t value, int digits) {
    static constexpr char kDigits[] = "0123456789abcdef";
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out.push_back(kDigits[(value >> shift) & 0xf]);
}

template <typename T>
void appendDecimal(std::string& out, T value) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// ---- decoding helpers: each rejects anything the encoder would not have written

bool parseHex(std::string_view text, std::size_t digits, std::uint64_t& out) {
    if (text.size() != digits) return false;
    out = 0;
    for (char c : text) {
        int digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else {
            return false;
        }
        out = (out << 4) | static_cast<std::uint64_t>(digit);
    }
    return true;
}

template <typename T>
bool parseDecimal(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, out);
    return !text.empty() && error == std::errc() && ptr == end;
}

bool splitAtSpace(std::string_view line, std::string_view& word, std::string_view& rest) {
    std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return false;
    word = line.substr(0, space);
    rest = line.substr(space + 1);
    return true;
}

bool parseValue(char type, std::string_view text, KeyValueStore::Value& out) {
    if (type == 'i') {
        int value = 0;
        if (!parseDecimal(text, value)) return false;
        out = KeyValueStore::Value::ofInt(value);
        return true;
    }
    std::uint64_t bits = 0;
    if (type != 'f' || !parseHex(text, 8, bits)) return false;
    out = KeyValueStore::Value::ofFloat(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
    return true;
}

bool parseEntry(std::string_view line, Table& table) {
    if (line.size() < 2 || line[1] != ' ') return false;
    std::string_view number, key;
    KeyValueStore::Value value;
    if (!splitAtSpace(line.substr(2), number, key) || !KeyValueStore::isValidKey(key)) return false;
    if (!parseValue(line[0], number, value)) return false;
    return table.emplace(std::string(key), value).second;
}

bool parseTrailer(std::string_view line, std::string_view covered, std::size_t entries) {
    std::string_view count, hash;
    std::size_t parsedCount = 0;
    std::uint64_t parsedHash = 0;
    if (!splitAtSpace(line.substr(kTrailer.size()), count, hash)) return false;
    return parseDecimal(count, parsedCount) && parsedCount == entries && parseHex(hash, 16, parsedHash) &&
           parsedHash == fnv1a(covered);
}

// Leaves `out` untouched unless the bytes are a whole, undamaged save.
bool decode(std::string_view bytes, Table& out) {
    if (!bytes.starts_with(kHeader)) return false;
    Table table;
    std::size_t pos = kHeader.size();
    for (;;) {
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos) return false;
        std::string_view line = bytes.substr(pos, end - pos);
        if (line.starts_with(kTrailer)) {
            if (end + 1 != bytes.size() || !parseTrailer(line, bytes.substr(0, pos), table.size()))
                return false;
            out = std::move(table);
            return true;
        }
        if (!parseEntry(line, table)) return false;
        pos = end + 1;
    }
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
    auto it = values_.find(key);
    return it != values_.end() && !it->second.isFloat ? it->second.intValue : defaultValue;
}

float FileStore::getFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.isFloat ? it->second.floatValue : defaultValue;
}

void FileStore::setInt(const std::string& key, int value) {
    store(key, Value::ofInt(value));
}

void FileStore::setFloat(const std::string& key, float value) {
    store(key, Value::ofFloat(value));
}

bool FileStore::hasKey(const std::string& key) const {
    return values_.contains(key);
}

void FileStore::deleteKey(const std::string& key) {
    if (values_.erase(key) > 0) save();
}

void FileStore::deleteAll() {
    if (values_.empty()) return;
    values_.clear();
    save();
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
    if (read == ReadResult::Ok && decode(bytes, values_)) {
        keepLastGoodCopy(bytes);
        return;
    }
    std::string problem =
        "save: " + path_ +
        (read == ReadResult::Ok ? " is damaged" : " cannot be read (" + errorText(error) + ")");
    if (readFile(bakPath_, bytes, error) == ReadResult::Ok && decode(bytes, values_)) {
        say(problem + "; using the last good copy");
        return;
    }
    say(problem + "; starting from defaults");
}

// Fsynced, unlike ordinary saves: this copy is what a power loss falls back to.
void FileStore::keepLastGoodCopy(std::string_view bytes) {
    int error = replaceAtomically(bakPath_ + ".tmp", bakPath_, bytes, true);
    if (error != 0) say("save: cannot keep a last good copy of " + path_ + " (" + errorText(error) + ")");
}

void FileStore::store(const std::string& key, Value value) {
    if (!isValidKey(key)) return;
    auto [it, inserted] = values_.try_emplace(key, value);
    if (!inserted) {
        if (it->second == value) return;
        it->second = value;
    }
    save();
}

void FileStore::save() {
    encode();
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

void FileStore::encode() {
    buffer_.clear();
    buffer_.append(kHeader);
    for (const auto& [key, value] : values_) {
        buffer_.push_back(value.isFloat ? 'f' : 'i');
        buffer_.push_back(' ');
        if (value.isFloat) {
            appendHex(buffer_, std::bit_cast<std::uint32_t>(value.floatValue), 8);
        } else {
            appendDecimal(buffer_, value.intValue);
        }
        buffer_.push_back(' ');
        buffer_.append(key);
        buffer_.push_back('\n');
    }
    std::uint64_t hash = fnv1a(buffer_);
    buffer_.append(kTrailer);
    appendDecimal(buffer_, values_.size());
    buffer_.push_back(' ');
    appendHex(buffer_, hash, 16);
    buffer_.push_back('\n');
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
