/*
 * Feeds a long run of generated saves to the save loader and a shorter run to a FileStore on disk.
 * SaveBytes makes the input, from pure noise to well-sealed saves with odd lines, so that both the
 * outer checks and the line parser get work. The first test judges each case with checkSaveLoader
 * and counts how many load. The second keeps only the refused cases and checks what the store
 * falls back to.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/SaveLoaderCheck.h"
#include "platform/core/Log.h"
#include "platform/store/FileStore.h"
#include "platform/store/SaveFormat.h"

namespace ch {
namespace {

namespace fs = std::filesystem;
using Value = KeyValueStore::Value;

// The seed of the whole loop; each case is reproducible from it and its index.
constexpr unsigned kFuzzSeed = 29;
constexpr int kLoaderCases = 100000;
// Far fewer than the loader cases, since each one writes files and opens a store.
constexpr int kStoreCases = 200;

// Makes save files for the loader to judge, some valid and many broken, from one random generator.
// Each call to next() moves that generator on, so case i depends on all the draws before it.
class SaveBytes {
  public:
    explicit SaveBytes(unsigned seed) : random_(seed) {}

    // One case, by a way of making bytes picked from the case's own random numbers.
    std::string next() {
        // The five ways reach increasingly deep: noise, a right header before noise, a real save
        // damaged after sealing, a real save damaged and then sealed again, and lines put together
        // from awkward parts.
        switch (pick(5)) {
            case 0:
                return noise(pick(300));
            case 1:
                return "CITYHERO-SAVE 1\n" + noise(pick(200));
            case 2:
                return mutate(encoded(randomTable()));
            case 3:
                return reseal(mutate(body(encoded(randomTable()))));
            default:
                return reseal(trickyBody());
        }
    }

    ValueTable::Map randomTable() {
        ValueTable::Map table;
        const int entries = pick(12);
        for (int i = 0; i < entries; ++i) {
            std::string key = pick(4) == 0 ? tricky(kKeys) : noise(pick(12));
            // Invalid keys are dropped, as a store would refuse them, so the table may hold fewer
            // entries than were drawn. A key drawn twice keeps the later value.
            if (!KeyValueStore::isValidKey(key)) continue;
            // Any bit pattern is allowed for a float, so NaNs, infinities and denormals occur too.
            table[key] = pick(2)
                             ? Value::ofInt(static_cast<int>(random_()))
                             : Value::ofFloat(std::bit_cast<float>(static_cast<std::uint32_t>(random_())));
        }
        return table;
    }

  private:
    // Numbers at and just past the ends of int, signs and leading zeros, and hex words with a
    // digit too few or too many or in capitals.
    static constexpr const char* kNumbers[] = {"0",           "-0",         "007",        "+1",
                                               "0x1",         "2147483647", "2147483648", "-2147483648",
                                               "-2147483649", "3f400000",   "3F400000",   "3f40000",
                                               "3f4000000",   " 1",         "",           "7fc00001",
                                               "ffffffff",    "1e3",        "-"};
    // "coins" is listed twice to make repeated keys in one save more likely. Others look like
    // parts of a save line or hold control characters.
    static constexpr const char* kKeys[] = {"coins", "",         " ",    "a b", "end 1 0",
                                            "i 1 x", "\xd0\xba", "\x7f", "\t",  "coins"};
    static constexpr const char* kTypes[] = {"i", "f", "x", "I", "", "ii"};

    // Gives 0 to n - 1, or 0 without drawing a number when n is not positive.
    int pick(int n) { return n <= 0 ? 0 : static_cast<int>(random_() % static_cast<unsigned>(n)); }
    template <std::size_t N>
    std::string tricky(const char* const (&list)[N]) {
        return list[pick(static_cast<int>(N))];
    }
    std::string noise(int size) {
        std::string out(static_cast<std::size_t>(size), '\0');
        for (char& c : out)
            c = static_cast<char>(pick(4) == 0 ? pick(256) : ' ' + pick(95));
        return out;
    }
    static std::string encoded(const ValueTable::Map& table) {
        std::string out;
        encodeSave(table, out);
        return out;
    }
    // Everything before the trailer.
    static std::string body(const std::string& save) {
        // Searched from the back, because a key such as "end 1 0" may hold the same text earlier.
        // Without a trailer the whole text is the body.
        const std::size_t end = save.rfind("end ");
        return end == std::string::npos ? save : save.substr(0, end);
    }
    // A trailer that matches, so the loader has to judge the lines themselves.
    std::string reseal(std::string bytes) {
        std::size_t lines = 0;
        for (char c : bytes)
            lines += c == '\n';
        // The header line is not counted: a header and three entries have 4 line feeds and give 3.
        // With no line feed nothing is subtracted, since 0 - 1 would wrap. One time in eight the
        // count is a random one from 0 to 19, while the checksum stays right.
        const std::size_t count = pick(8) == 0 ? static_cast<std::size_t>(pick(20)) : lines - (lines > 0);
        // Sixteen hex digits and the closing NUL.
        char hash[17];
        std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(saveChecksum(bytes)));
        return bytes + "end " + std::to_string(count) + " " + hash + "\n";
    }
    std::string trickyBody() {
        // One body in ten starts with another version number in its header.
        std::string out = pick(10) == 0 ? "CITYHERO-SAVE 2\n" : "CITYHERO-SAVE 1\n";
        const int lines = pick(8);
        // One line in ten loses its line feed and runs into the next.
        for (int i = 0; i < lines; ++i)
            out += tricky(kTypes) + " " + tricky(kNumbers) + " " + tricky(kKeys) + (pick(10) ? "\n" : "");
        return out;
    }
    std::string mutate(std::string bytes) {
        const int edits = 1 + pick(4);
        // An edit can empty the text, and there is then no position left to pick.
        for (int e = 0; e < edits && !bytes.empty(); ++e) {
            const std::size_t at = static_cast<std::size_t>(pick(static_cast<int>(bytes.size())));
            switch (pick(6)) {
                case 0:
                    bytes[at] = static_cast<char>(bytes[at] ^ (1 << pick(8)));
                    break;
                case 1:
                    bytes[at] = static_cast<char>(pick(256));
                    break;
                case 2:
                    // Near the end fewer bytes may be left than asked for; erase then stops at the
                    // end.
                    bytes.erase(at, static_cast<std::size_t>(1 + pick(8)));
                    break;
                case 3:
                    bytes.insert(at, noise(1 + pick(4)));
                    break;
                case 4:
                    // Cuts the save off at this point, to nothing at all when the position is 0.
                    bytes.resize(at);
                    break;
                default: {
                    // A whole line again, elsewhere: duplicate keys and lines out of order.
                    const std::size_t start =
                        bytes.rfind('\n', at) == std::string::npos ? 0 : bytes.rfind('\n', at) + 1;
                    const std::size_t end = bytes.find('\n', at);
                    // Past the last line feed there is no whole line to copy. This leaves the
                    // switch, and the next edit still runs.
                    if (end == std::string::npos) break;
                    const std::string line = bytes.substr(start, end - start + 1);
                    // The copy goes directly before or directly after the line it was taken from.
                    bytes.insert(pick(2) ? start : end + 1, line);
                }
            }
        }
        return bytes;
    }

    std::mt19937 random_;
};

TEST(SaveLoaderFuzz, AnyBytesAreRefusedWholeOrLoadOnlyValuesAStoreCouldHaveWritten) {
    SaveBytes bytes(kFuzzSeed);
    int accepted = 0, faults = 0;
    for (int i = 0; i < kLoaderCases; ++i) {
        const std::string save = bytes.next();
        // Null means that the case passed; otherwise the text names the fault. Only the first 5
        // faults are printed in full, but all of them are counted.
        if (const char* fault = checkSaveLoader(save)) {
            if (++faults <= 5) ADD_FAILURE() << "seed " << kFuzzSeed << " case " << i << ": " << fault;
            continue;
        }
        ValueTable::Map table;
        accepted += decodeSave(save, table);
    }
    // Refused is worked out as the cases not accepted, so faulty cases are part of that number as
    // well.
    std::printf("save loader fuzz: seed %u, %d cases, %d accepted, %d refused, %d faults\n", kFuzzSeed,
                kLoaderCases, accepted, kLoaderCases - accepted, faults);
    EXPECT_EQ(faults, 0);
    // The resealed cases reach the line checks: some of them must load, or the loop tests nothing deep.
    EXPECT_GT(accepted, kLoaderCases / 50);
}

// Through the store itself: a save the loader refuses leaves the game on its last good copy, or on the
// defaults when there is none, with one line and the damaged file kept aside.
TEST(SaveLoaderFuzz, ARefusedSaveFallsBackToTheLastGoodCopyOrTheDefaults) {
    std::string pattern = (fs::temp_directory_path() / "cityhero-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` holds the real folder name from here on.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::string path = pattern + "/save.dat";
    SaveBytes bytes(kFuzzSeed + 1);
    const ValueTable::Map lastGood = {{"coins", Value::ofInt(120)}, {"volume", Value::ofFloat(0.75f)}};
    std::string lastGoodBytes;
    encodeSave(lastGood, lastGoodBytes);
    for (int i = 0; i < kStoreCases; ++i) {
        std::string save = bytes.next();
        ValueTable::Map ignored;
        // Saves that load are no use here, so fewer than kStoreCases cases are really checked.
        if (decodeSave(save, ignored)) continue;
        SCOPED_TRACE("seed " + std::to_string(kFuzzSeed + 1) + " case " + std::to_string(i));
        // Cases with an even index get a last good copy; the others have any earlier one removed.
        const bool haveCopy = i % 2 == 0;
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the store opens it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << save;
        if (haveCopy) {
            std::ofstream(path + ".bak", std::ios::binary | std::ios::trunc) << lastGoodBytes;
        } else {
            fs::remove(path + ".bak");
        }
        Log log;
        FileStore store(path, &log);
        ASSERT_EQ(log.lines().size(), 1u);
        // The default -1 differs from the saved 120, so it shows whether the value was recovered
        // or is missing.
        EXPECT_EQ(store.getInt("coins", -1), haveCopy ? 120 : -1);
        EXPECT_EQ(store.getFloat("volume", -1.0f), haveCopy ? 0.75f : -1.0f);
        EXPECT_EQ(fs::file_size(path + ".damaged"), save.size());
    }
    fs::remove_all(pattern);
}

}  // namespace
}  // namespace ch
