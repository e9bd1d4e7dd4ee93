/*
 * Tests the key-value stores through the interface they share and then each on its own. Typed
 * tests run the same checks on the memory store and the file store, with a restart in between for
 * the latter. The file tests build a save, damage, block or replace it, open a FileStore on the
 * path and look at the values, the log lines and the files left behind. One test kills a child
 * process in the middle of saving, and the last group covers the choice of the default path.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/FileStore.h"
#include "platform/store/MemoryStore.h"

namespace ch {
namespace {

namespace fs = std::filesystem;

// A key such as "f3". Built by appending: "f" + std::to_string(i) trips g++ 12's -Wrestrict in Release.
template <class Number>
std::string numberedKey(char prefix, Number n) {
    std::string key(1, prefix);
    key += std::to_string(n);
    return key;
}

// A fresh folder per test, removed with everything in it afterwards.
class TempDir {
  public:
    TempDir() {
        // mkdtemp writes the chosen name into this buffer, so it has to be a string of our own
        // that can be changed.
        std::string pattern = (fs::temp_directory_path() / "cityhero-store-XXXXXX").string();
        // A constructor cannot use the ASSERT macros, which return from the function, so the
        // failure is only recorded.
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        path_ = pattern;
    }
    ~TempDir() {
        // The overload with an error code does not throw for a file system error, which matters in
        // a destructor.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    // A file that cannot be opened reads as an empty string.
    bytes << in.rdbuf();
    return bytes.str();
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Lets floats be compared by their bits: 0.0 and -0.0 then differ, and a NaN equals itself.
std::uint32_t bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

// ---- behaviour every store shares, checked live and, for the file store, after a restart

template <typename StoreType>
class AnyStoreTest : public testing::Test {
  protected:
    AnyStoreTest() { restart(); }
    ~AnyStoreTest() override {
        // The store goes first so that anything it logs while closing is seen by the check below.
        store_.reset();
        EXPECT_TRUE(log_.lines().empty()) << log_.lines().front();
    }

    KeyValueStore& store() { return *store_; }
    // The file store is reopened over its file; the memory store has nothing to reload.
    void restart() {
        // Resolved at compile time for each store type. The memory store is made once, on the call
        // from the constructor, and later calls keep it with its values.
        if constexpr (std::is_same_v<StoreType, FileStore>) {
            // The old store is destroyed before the new one opens, so two stores never share the
            // file here.
            store_.reset();
            store_ = std::make_unique<FileStore>(dir_.file("save.dat"), &log_);
        } else if (!store_) {
            store_ = std::make_unique<MemoryStore>();
        }
    }
    // The check runs twice, and for the file store the restart between the runs destroys the old
    // store. It must therefore call store() itself and not use a reference taken earlier.
    void expectBeforeAndAfterRestart(const std::function<void()>& check) {
        check();
        restart();
        check();
    }

    // Members are destroyed in reverse order, so the folder and the log outlive the store that
    // uses them.
    TempDir dir_;
    Log log_;
    std::unique_ptr<KeyValueStore> store_;
};

// Gives the typed tests readable names in place of the numbers GoogleTest would use.
struct StoreName {
    template <typename T>
    static std::string GetName(int) {
        return std::is_same_v<T, FileStore> ? "FileStore" : "MemoryStore";
    }
};
using StoreTypes = testing::Types<MemoryStore, FileStore>;
TYPED_TEST_SUITE(AnyStoreTest, StoreTypes, StoreName);

TYPED_TEST(AnyStoreTest, MissingKeysReadAsTheDefault) {
    KeyValueStore& store = this->store();
    EXPECT_FALSE(store.hasKey("coins"));
    EXPECT_EQ(store.getInt("coins"), 0);
    EXPECT_EQ(store.getInt("coins", 7), 7);
    EXPECT_EQ(store.getFloat("volume"), 0.0f);
    EXPECT_EQ(store.getFloat("volume", 0.5f), 0.5f);
}

TYPED_TEST(AnyStoreTest, AValueKeepsTheTypeItWasSetWith) {
    this->store().setInt("coins", 3);
    this->store().setFloat("volume", 1.5f);
    // Reading with the other type gives the default, not a converted number. The default -1 makes
    // this visible.
    this->expectBeforeAndAfterRestart([&] {
        KeyValueStore& store = this->store();
        EXPECT_EQ(store.getInt("coins", -1), 3);
        EXPECT_EQ(store.getFloat("coins", -1.0f), -1.0f);
        EXPECT_EQ(store.getFloat("volume", -1.0f), 1.5f);
        EXPECT_EQ(store.getInt("volume", -1), -1);
    });

    // Setting a key with the other type replaces its value: a key has one value of one type, not
    // one of each.
    this->store().setFloat("coins", 2.0f);
    this->store().setInt("volume", 4);
    this->expectBeforeAndAfterRestart([&] {
        KeyValueStore& store = this->store();
        EXPECT_EQ(store.getInt("coins", -1), -1);
        EXPECT_EQ(store.getFloat("coins", -1.0f), 2.0f);
        EXPECT_EQ(store.getInt("volume", -1), 4);
        EXPECT_EQ(store.getFloat("volume", -1.0f), -1.0f);
    });
}

TYPED_TEST(AnyStoreTest, DeletesRemoveKeys) {
    KeyValueStore& store = this->store();
    store.setInt("a", 1);
    store.setFloat("b", 2.0f);
    store.setInt("c", 3);
    store.deleteKey("b");
    // Deleting a key that is not there must do nothing, and the fixture also checks that it logs
    // nothing.
    store.deleteKey("never set");
    this->expectBeforeAndAfterRestart([&] {
        EXPECT_TRUE(this->store().hasKey("a"));
        EXPECT_FALSE(this->store().hasKey("b"));
        EXPECT_EQ(this->store().getFloat("b", -1.0f), -1.0f);
        EXPECT_EQ(this->store().getInt("c"), 3);
    });

    this->store().deleteAll();
    this->expectBeforeAndAfterRestart([&] {
        EXPECT_FALSE(this->store().hasKey("a"));
        EXPECT_FALSE(this->store().hasKey("c"));
    });
}

TYPED_TEST(AnyStoreTest, KeysHoldAnyTextButControlCharacters) {
    // Keys that look like parts of a save line must not confuse the file.
    const std::vector<std::string> accepted = {"",     " ",     "two words", "trailing ", "ключ",
                                               "=#[]", "i 1 x", "f 0 y",     "end 1 0",   "CITYHERO-SAVE 1"};
    const std::vector<std::string> refused = {"\n",   "a\nb",   "tab\t", "cr\r", std::string("nul\0", 4),
                                              "\x01", "del\x7f"};
    KeyValueStore& store = this->store();
    for (std::size_t i = 0; i < accepted.size(); ++i)
        store.setInt(accepted[i], static_cast<int>(i) + 1);
    for (const std::string& key : refused) {
        store.setInt(key, 1);
        store.setFloat(key, 1.0f);
    }
    // The restart is the real test for the file store, which has to read these keys back from its
    // text.
    this->expectBeforeAndAfterRestart([&] {
        for (std::size_t i = 0; i < accepted.size(); ++i)
            EXPECT_EQ(this->store().getInt(accepted[i]), static_cast<int>(i) + 1)
                << '"' << accepted[i] << '"';
        // The failure message gives the key's size, as its control characters would garble the
        // output.
        for (const std::string& key : refused)
            EXPECT_FALSE(this->store().hasKey(key)) << key.size();
    });
}

// ---- memory store

TEST(MemoryStoreTest, WriteLogHoldsOnlyRealChanges) {
    // Eleven calls below lead to six log entries. Repeats, the refused key and the deletion add
    // none, but the deletion makes the last setFloat a change again.
    MemoryStore store;
    const float nan = std::bit_cast<float>(0x7fc00123u);
    store.setInt("a", 1);
    store.setInt("a", 1);
    store.setFloat("a", 1.0f);  // same number, new type: a change
    store.setFloat("a", 1.0f);
    store.setFloat("z", 0.0f);
    store.setFloat("z", -0.0f);  // equal as numbers, yet a different value to save
    store.setFloat("n", nan);
    store.setFloat("n", nan);  // unequal as numbers, yet unchanged
    store.setInt("bad\nkey", 5);
    store.deleteKey("a");
    store.setFloat("a", 1.0f);

    // One entry the log should hold. Only the field that fits `isFloat` is compared; the other is
    // a filler.
    struct Expected {
        std::string key;
        bool isFloat;
        int intValue;
        std::uint32_t floatBits;
    };
    const std::vector<Expected> expected = {{"a", false, 1, 0},         {"a", true, 0, bits(1.0f)},
                                            {"z", true, 0, bits(0.0f)}, {"z", true, 0, bits(-0.0f)},
                                            {"n", true, 0, bits(nan)},  {"a", true, 0, bits(1.0f)}};
    const std::vector<StoreWrite>& log = store.writeLog();
    ASSERT_EQ(log.size(), expected.size());
    for (std::size_t i = 0; i < log.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log[i].key, expected[i].key);
        EXPECT_EQ(log[i].isFloat, expected[i].isFloat);
        if (expected[i].isFloat) {
            EXPECT_EQ(bits(log[i].floatValue), expected[i].floatBits);
        } else {
            EXPECT_EQ(log[i].intValue, expected[i].intValue);
        }
    }

    // Clearing empties the log and not the store, so the same 1.0 is still no change, while 2.0 is
    // one.
    store.clearWriteLog();
    store.setFloat("a", 1.0f);
    EXPECT_TRUE(store.writeLog().empty());
    store.setFloat("a", 2.0f);
    EXPECT_EQ(store.writeLog().size(), 1u);
}

// ---- file store

TEST(FileStoreTest, ARestartedGameSeesEveryValueBitExact) {
    // Values that a short decimal text would lose or blur: the extremes, negative zero,
    // infinities, and NaNs with their own payload and sign.
    const std::vector<float> floats = {0.1f,
                                       1.0f / 3.0f,
                                       -0.0f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::min(),
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::lowest(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity(),
                                       std::bit_cast<float>(0x7fc12345u),
                                       std::bit_cast<float>(0xffc00001u)};
    const std::vector<int> ints = {0, -1, 1, INT_MIN, INT_MAX};
    TempDir dir;
    Log log;
    // Stays open while the second store reads, so nothing here depends on its destructor.
    FileStore first(dir.file("save.dat"), &log);
    for (std::size_t i = 0; i < floats.size(); ++i)
        first.setFloat(numberedKey('f', i), floats[i]);
    for (std::size_t i = 0; i < ints.size(); ++i)
        first.setInt(numberedKey('i', i), ints[i]);

    // The first game has neither flushed nor quit: each write must already be on disk.
    FileStore second(dir.file("save.dat"), &log);
    for (std::size_t i = 0; i < floats.size(); ++i)
        EXPECT_EQ(bits(second.getFloat(numberedKey('f', i))), bits(floats[i])) << i;
    for (std::size_t i = 0; i < ints.size(); ++i)
        EXPECT_EQ(second.getInt(numberedKey('i', i)), ints[i]);
    EXPECT_TRUE(log.lines().empty());
}

TEST(FileStoreTest, MissingSaveStartsEmptySilentlyAndMakesItsFolder) {
    TempDir dir;
    // None of the three folders exists yet.
    const std::string path = dir.file("user/data/cityhero/save.dat");
    Log log;
    {
        FileStore store(path, &log);
        EXPECT_FALSE(store.hasKey("coins"));
        store.setInt("coins", 5);
    }
    FileStore again(path, &log);
    EXPECT_EQ(again.getInt("coins"), 5);
    EXPECT_TRUE(log.lines().empty());
}

TEST(FileStoreTest, UnchangedWritesLeaveTheFileAlone) {
    TempDir dir;
    const std::string path = dir.file("save.dat");
    const float nan = std::bit_cast<float>(0x7fc00001u);
    // A store can be used without a log.
    FileStore store(path, nullptr);
    store.setInt("coins", 1);
    store.setFloat("volume", 0.5f);
    store.setFloat("odd", nan);

    // Every save renames a new file over the old one, so the file held open here loses its last link.
    int held = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    // True once the open file has no name left in any folder. Comparing contents would not do,
    // since an unneeded save could write the same bytes again.
    auto replaced = [&] {
        struct stat info {};
        return ::fstat(held, &info) == 0 && info.st_nlink == 0;
    };
    const std::vector<std::pair<std::string, std::function<void()>>> noChange = {
        {"same int", [&] { store.setInt("coins", 1); }},
        {"same float", [&] { store.setFloat("volume", 0.5f); }},
        {"same NaN", [&] { store.setFloat("odd", nan); }},
        {"delete of a missing key", [&] { store.deleteKey("never set"); }},
        {"refused key", [&] { store.setInt("bad\nkey", 2); }},
        {"flush", [&] { store.flush(); }},
    };
    for (const auto& [name, write] : noChange) {
        write();
        EXPECT_FALSE(replaced()) << name;
    }
    // A real change must trip the check, or the cases above would prove nothing.
    store.setInt("coins", 2);
    EXPECT_TRUE(replaced());
    ::close(held);
}

// Saves as two sessions leave them: the save holds coins 130, its last good copy (made at the second
// session's load) coins 120.
struct Sessions {
    std::string save;
    std::string lastGood;
};

Sessions playTwoSessions(const TempDir& dir) {
    const std::string path = dir.file("sessions.dat");
    {
        FileStore first(path, nullptr);
        first.setInt("coins", 120);
        first.setFloat("volume", 0.75f);
    }
    {
        // Loading is what makes the copy, before the write of 130, so the copy still says 120.
        FileStore second(path, nullptr);
        second.setInt("coins", 130);
    }
    return {readBytes(path), readBytes(path + ".bak")};
}

std::string randomBytes(std::mt19937& random, std::size_t size) {
    std::uniform_int_distribution<int> byte(0, 255);
    std::string out(size, '\0');
    for (char& c : out)
        c = static_cast<char>(byte(random));
    return out;
}

// Every cut and every single flipped byte, plus noise: each must be caught.
std::vector<std::pair<std::string, std::string>> damagedCopiesOf(const std::string& good) {
    // A fixed seed, so each run tries the same noise.
    std::mt19937 random(1234);
    std::vector<std::pair<std::string, std::string>> out = {{"empty", ""}};
    for (std::size_t size : {1, 17, 300, 5000})
        out.push_back({"random bytes", randomBytes(random, size)});
    // The first line with its line feed, so that the loader gets past the header before it meets
    // the noise.
    const std::string header = good.substr(0, good.find('\n') + 1);
    out.push_back({"header then random bytes", header + randomBytes(random, 200)});
    out.push_back({"bytes after the end", good + "i 1 extra\n"});
    // Starts at 1, since the empty file is listed already, and stops one byte short of the whole
    // save.
    for (std::size_t size = 1; size < good.size(); ++size)
        out.push_back({"cut to " + std::to_string(size), good.substr(0, size)});
    for (std::size_t i = 0; i < good.size(); ++i) {
        std::string flipped = good;
        // The xor always changes the byte. On a letter it only swaps upper and lower case, so even
        // that much must be noticed.
        flipped[i] = static_cast<char>(flipped[i] ^ 0x20);
        out.push_back({"byte " + std::to_string(i) + " flipped", flipped});
    }
    return out;
}

TEST(FileStoreTest, DamagedSaveFallsBackToTheLastGoodCopyThenToDefaults) {
    TempDir dir;
    const Sessions sessions = playTwoSessions(dir);
    // If both were equal, the values could not show which of the two was loaded.
    ASSERT_NE(sessions.save, sessions.lastGood);
    const std::string path = dir.file("save.dat");
    enum class Copy { Good, Damaged, Missing };

    // Each kind of damage is tried with each state of the copy. The files are written afresh in
    // every pass, so no pass builds on the one before.
    for (Copy copy : {Copy::Good, Copy::Damaged, Copy::Missing}) {
        for (const auto& [damage, bytes] : damagedCopiesOf(sessions.save)) {
            SCOPED_TRACE(damage + ", last good copy " + std::to_string(static_cast<int>(copy)));
            writeBytes(path, bytes);
            if (copy == Copy::Missing) fs::remove(path + ".bak");
            if (copy != Copy::Missing)
                writeBytes(path + ".bak", copy == Copy::Good ? sessions.lastGood : bytes);
            const bool recovered = copy == Copy::Good;
            {
                Log log;
                FileStore store(path, &log);
                ASSERT_EQ(log.lines().size(), 1u);
                EXPECT_NE(log.lines()[0].find(recovered ? "last good copy" : "starting from defaults"),
                          std::string::npos)
                    << log.lines()[0];
                EXPECT_EQ(store.getInt("coins", -1), recovered ? 120 : -1);
                EXPECT_EQ(store.getFloat("volume", -1.0f), recovered ? 0.75f : -1.0f);
                // The first write after the recovery has to leave a sound save, which the restart
                // below then loads without a word.
                store.setInt("level", 3);
            }
            Log log;
            FileStore restarted(path, &log);
            EXPECT_TRUE(log.lines().empty());
            EXPECT_EQ(restarted.getInt("level"), 3);
            // The recovered coins were written out together with the new level; after a start from
            // defaults the key is still missing.
            EXPECT_EQ(restarted.getInt("coins", -1), recovered ? 120 : -1);
        }
    }
}

TEST(FileStoreTest, UnreadableSaveIsNotFatalAndIsKeptAside) {
    TempDir dir;
    const std::string path = dir.file("save.dat");
    writeBytes(path + ".bak", playTwoSessions(dir).lastGood);
    // Bigger than any save of ours (and sparse, so it costs no disk).
    writeBytes(path, "x");
    // Lengthens the one-byte file to 65 MiB.
    ASSERT_EQ(::truncate(path.c_str(), 65 * 1024 * 1024), 0);
    {
        Log log;
        FileStore store(path, &log);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("cannot be read"), std::string::npos) << log.lines()[0];
        EXPECT_NE(log.lines()[0].find("kept as " + path + ".damaged"), std::string::npos) << log.lines()[0];
        EXPECT_EQ(store.getInt("coins"), 120);
        store.setInt("frame", 7);
        // The trouble was reported at the load, and saving afterwards works without a further
        // line.
        EXPECT_EQ(log.lines().size(), 1u);
    }
    // The odd file was kept whole under its new name, which left the path free for the new save.
    EXPECT_EQ(fs::file_size(path + ".damaged"), 65u * 1024 * 1024);
    Log log;
    FileStore restarted(path, &log);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(restarted.getInt("frame"), 7);
}

TEST(FileStoreTest, WriteFailuresAreLoggedOnceUntilAWriteSucceeds) {
    TempDir dir;
    const std::string folder = dir.file("saves");
    const std::string path = folder + "/save.dat";
    // A file where the save's folder should be makes every save fail.
    auto block = [&] {
        // Takes away the folder along with any save in it, then puts a plain file in its place.
        fs::remove_all(folder);
        writeBytes(folder, "not a folder");
    };
    auto unblock = [&] { fs::remove(folder); };

    Log log;
    FileStore store(path, &log);
    // One good save first, so the failures below hit a store that has already worked.
    store.setInt("frame", -1);
    block();
    for (int frame = 0; frame < 50; ++frame)
        store.setInt("frame", frame);
    // Fifty failed saves give one line, and the value in memory keeps up all the same.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(store.getInt("frame"), 49);

    unblock();
    // A successful save ends the silence, so the next failure is logged again as the second line.
    store.setInt("frame", 50);
    block();
    store.setInt("frame", 51);
    EXPECT_EQ(log.lines().size(), 2u);

    // Without a further write, a flush retries the failed save.
    unblock();
    store.flush();
    EXPECT_EQ(log.lines().size(), 2u);
    Log otherLog;
    // The blocked folder had lost the save, so this 51 can only come from the flush.
    EXPECT_EQ(FileStore(path, &otherLog).getInt("frame"), 51);
    EXPECT_TRUE(otherLog.lines().empty());
}

// ---- faults of the save's path

TEST(FileStoreTest, ASymbolicLinkIsWrittenThroughToItsTarget) {
    TempDir dir;
    fs::create_directory(dir.file("real"));
    const std::string target = dir.file("real/save.dat");
    struct Case {
        std::string name;
        std::function<std::string()> makeLink;  // returns the path the game is given
    };
    // The order matters: the second case links to the link that the first one made.
    const std::vector<Case> cases = {
        {"relative link",
         [&] {
             // A relative target is resolved from the link's own folder, not from the working
             // directory.
             fs::create_symlink("real/save.dat", dir.file("link.dat"));
             return dir.file("link.dat");
         }},
        {"chain of links",
         [&] {
             fs::create_symlink(dir.file("link.dat"), dir.file("chain.dat"));
             return dir.file("chain.dat");
         }},
    };
    // The number the target should hold: 1 to begin with, 2 after the first link and 3 after the
    // chain.
    int coins = 0;
    {
        FileStore first(target, nullptr);
        first.setInt("coins", ++coins);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.makeLink();
        {
            Log log;
            FileStore store(path, &log);
            EXPECT_EQ(store.getInt("coins"), coins);
            store.setInt("coins", ++coins);
            EXPECT_TRUE(log.lines().empty());
        }
        // Renaming a new file over the given path would have replaced the link itself, so the link
        // must still be there and the target must hold the new number.
        EXPECT_TRUE(fs::is_symlink(path));
        EXPECT_EQ(FileStore(target, nullptr).getInt("coins"), coins);
    }

    // A dangling link gets its target made by the first save.
    fs::create_symlink("real/new.dat", dir.file("dangling.dat"));
    FileStore(dir.file("dangling.dat"), nullptr).setInt("coins", 9);
    EXPECT_TRUE(fs::is_symlink(dir.file("dangling.dat")));
    EXPECT_EQ(FileStore(dir.file("real/new.dat"), nullptr).getInt("coins"), 9);
}

TEST(FileStoreTest, APathThatIsNotARegularFileIsRefusedAndTheGamePlaysOnInMemory) {
    TempDir dir;
    struct Case {
        std::string name;
        std::string path;
        // Tells whether the path still has its first kind, so that a save renamed over it is
        // noticed. A plain function pointer will do, as the lambdas capture nothing.
        bool (*isStill)(const fs::file_status&);
    };
    std::vector<Case> cases = {
        {"folder", dir.file("folder"), [](const fs::file_status& s) { return fs::is_directory(s); }},
        {"FIFO", dir.file("fifo"), [](const fs::file_status& s) { return fs::is_fifo(s); }},
    };
    fs::create_directory(cases[0].path);
    // An ordinary open of a FIFO waits for its other end, so a store that simply opened this one
    // would hang the test.
    ASSERT_EQ(::mkfifo(cases[1].path.c_str(), 0644), 0);
    // A device of our own (a copy of /dev/null) where we may make one; else the real one, which a
    // regression could not replace without root.
    std::string device = dir.file("null");
    // Making a device node usually needs privileges, so failing here is expected and not an error.
    if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) device = "/dev/null";
    cases.push_back({"device", device, [](const fs::file_status& s) { return fs::is_character_file(s); }});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        {
            FileStore store(c.path, &log);
            // Many writes and a flush, yet one log line in total, and the values can still be read
            // from memory.
            for (int frame = 0; frame < 50; ++frame)
                store.setInt("frame", frame);
            store.flush();
            EXPECT_EQ(store.getInt("frame"), 49);
        }
        // Counted after the store is gone, so a line logged while closing would show up as well.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0],
                  "save: " + c.path + " is a " + c.name + ", not a save file; progress is not saved");
        EXPECT_TRUE(c.isStill(fs::status(c.path)));
        // No half-written temporary file may be left beside the path.
        EXPECT_FALSE(fs::exists(c.path + ".tmp"));
    }
}

TEST(FileStoreTest, AMissingSaveIsRestoredFromTheLastGoodCopy) {
    TempDir dir;
    const Sessions sessions = playTwoSessions(dir);
    const std::string path = dir.file("save.dat");
    // Only the copy is written; the save itself does not exist.
    writeBytes(path + ".bak", sessions.lastGood);
    {
        Log log;
        FileStore store(path, &log);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0],
                  "save: " + path + " is missing; restored from the last good copy " + path + ".bak");
        EXPECT_EQ(store.getInt("coins"), 120);
        EXPECT_EQ(store.getFloat("volume"), 0.75f);
    }
    // Loading alone put the save back, byte for byte, without any value being set.
    EXPECT_EQ(readBytes(path), sessions.lastGood);
    Log log;
    // The second start finds a normal save and has nothing to report.
    EXPECT_EQ(FileStore(path, &log).getInt("coins"), 120);
    EXPECT_TRUE(log.lines().empty());
}

TEST(FileStoreTest, ADamagedSaveIsKeptAsideBeforeItIsReplaced) {
    TempDir dir;
    const Sessions sessions = playTwoSessions(dir);
    const std::string path = dir.file("save.dat");
    writeBytes(path + ".bak", sessions.lastGood);
    // Each damaged save replaces the one kept before: one copy, the latest.
    for (const std::string& damaged : {sessions.save.substr(0, 40), std::string("not a save\n")}) {
        writeBytes(path, damaged);
        {
            Log log;
            FileStore store(path, &log);
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_EQ(log.lines()[0], "save: " + path + " is damaged and is kept as " + path +
                                          ".damaged; using the last good copy");
            store.setInt("coins", 121);
        }
        // Checked after setInt has written a new save, so the kept file must have survived that
        // too.
        EXPECT_EQ(readBytes(path + ".damaged"), damaged);
        EXPECT_EQ(FileStore(path, nullptr).getInt("coins"), 121);
    }
    // The older kept file is replaced, not moved on to a longer name.
    EXPECT_FALSE(fs::exists(path + ".damaged.damaged"));
}

// ---- a game killed while it saves

// Each turn n the child writes a = n, then b = n / 4, then c<n % 5> = n. It resumes by redoing the turn the
// last child may have been killed in, then tells the parent once it has saved a newer turn.
[[noreturn]] void writeUntilKilled(const std::string& path, int readyFd) {
    // No exception may leave this function, or the child would go on inside the test runner.
    // Leaving through _exit skips destructors as well, so the child cannot delete the parent's
    // folder.
    try {
        FileStore store(path, nullptr);
        // On a first run this is 0 and turns start at 1.
        const int resumed = store.getInt("a");
        for (int n = std::max(resumed, 1);; ++n) {
            store.setInt("a", n);
            store.setFloat("b", static_cast<float>(n) * 0.25f);
            store.setInt(numberedKey('c', n % 5), n);
            // Reports once and then drops the descriptor. A child that resumed at 7 redoes 7 in
            // silence and reports after 8, so the parent knows that progress has been saved.
            if (n > resumed && readyFd >= 0 && ::write(readyFd, "x", 1) >= 0) readyFd = -1;
        }
    } catch (...) {
    }
    ::_exit(1);
}

// Every key holds a value the child wrote, in the order it wrote them.
void expectWrittenInOrder(const FileStore& store) {
    const int a = store.getInt("a", -1);
    ASSERT_GE(a, 1);
    const float b = store.getFloat("b", -1.0f);
    // The child may have been killed between writing a and b, so b can be one turn behind: with a
    // = 8 it is 2.0 or 1.75. Quarters of such small integers are exact in a float, so == is right
    // here.
    EXPECT_TRUE(b == static_cast<float>(a) * 0.25f || b == static_cast<float>(a - 1) * 0.25f)
        << "a " << a << " b " << b;
    for (int k = 0; k < 5; ++k) {
        const std::string key = numberedKey('c', k);
        // In the first turns some of the five keys have not been written yet.
        if (!store.hasKey(key)) continue;
        const int c = store.getInt(key, -1);
        // Each key is written every fifth turn. With a = 8 and the kill before c3 was saved, c3
        // still holds 3, which is a - 5 and the oldest value allowed.
        EXPECT_TRUE(c % 5 == k && c <= a && c >= a - 5) << key << " " << c << " a " << a;
    }
}

TEST(FileStoreTest, AGameKilledWhileSavingLeavesTheOldOrTheNewFile) {
    TempDir dir;
    const std::string path = dir.file("save.dat");
    // A new seed each run spreads the kills over different moments; the trace gives the delay of a
    // failing round.
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delayMicros(0, 20000);
    int lastA = 0;
    for (int round = 0; round < 8; ++round) {
        const int delay = delayMicros(random);
        SCOPED_TRACE("round " + std::to_string(round) + ", killed after " + std::to_string(delay) + " us");
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            // Does not return, so the child never reaches the parent's code below.
            writeUntilKilled(path, ready[1]);
        }
        ::close(ready[1]);
        char byte = 0;
        // The parent has closed its own writing end, so if the child dies early the read returns 0
        // and does not wait for ever.
        const bool started = ::read(ready[0], &byte, 1) == 1;  // the child has saved once
        ::close(ready[0]);
        if (started) ::usleep(static_cast<useconds_t>(delay));
        ::kill(child, SIGKILL);
        // Waiting makes sure that the child is gone before the store opens its file, and leaves no
        // zombie behind.
        int status = 0;
        ::waitpid(child, &status, 0);
        // Asserted only after the child was killed and collected, so a failure does not leave it
        // running.
        ASSERT_TRUE(started);

        Log log;
        FileStore store(path, &log);
        // A line here would mean that the save was missing or damaged, and so not a whole old or
        // new file.
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
        expectWrittenInOrder(store);
        // Each child loads what the one before left and goes on from there.
        EXPECT_GT(store.getInt("a"), lastA);
        lastA = store.getInt("a");
    }
}

// ---- where the save lives

class DefaultPathTest : public testing::Test {
  protected:
    // Environment variables belong to the whole process, so both are remembered here and put back
    // in the destructor for the tests that follow.
    DefaultPathTest() : data_(get("XDG_DATA_HOME")), home_(get("HOME")) {}
    ~DefaultPathTest() override {
        put("XDG_DATA_HOME", data_);
        put("HOME", home_);
    }
    static std::optional<std::string> get(const char* name) {
        // getenv returns null for a variable that is not set. Keeping that apart from an empty
        // value lets put() restore either state exactly.
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    }
    static void put(const char* name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }

  private:
    std::optional<std::string> data_, home_;
};

TEST_F(DefaultPathTest, UsesTheUsersDataFolder) {
    struct Case {
        std::optional<std::string> data, home;
        std::string expected;
    };
    const std::string underHome = "/home/hero/.local/share/cityhero/save.dat";
    // An absolute data folder wins over the home folder. When it is unset or relative, the usual
    // folder under the home is taken, and with no home either, a file name in the working
    // directory.
    const std::vector<Case> cases = {
        {"/data", "/home/hero", "/data/cityhero/save.dat"},
        {std::nullopt, "/home/hero", underHome},
        {"", "/home/hero", underHome},
        {"relative/data", "/home/hero", underHome},
        {std::nullopt, "", "cityhero-save.dat"},
        {std::nullopt, std::nullopt, "cityhero-save.dat"},
    };
    for (const Case& c : cases) {
        put("XDG_DATA_HOME", c.data);
        put("HOME", c.home);
        // Asked anew after each change, so the path must follow the environment as it is at the
        // time of the call.
        EXPECT_EQ(FileStore::defaultPath(), c.expected)
            << c.data.value_or("(unset)") << ", " << c.home.value_or("(unset)");
    }
}

}  // namespace
}  // namespace ch
