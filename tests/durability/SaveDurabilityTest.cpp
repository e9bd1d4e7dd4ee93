// A game killed at any moment while it saves: the save must load, hold no broken value, and keep every
// write that had returned before the kill. Labelled "durability" (ctest -L durability runs it alone,
// -LE durability leaves it out).

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "game_state/SaveKeys.h"
#include "platform/core/Log.h"
#include "platform/store/FileStore.h"

namespace ch {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 1000;
/// Longest wait, in microseconds, before a kill: counted from the start for every other game (the kill
/// lands in the load or the first saves), from its first returned write for the others (it lands among
/// the writes, a few hundred of them).
constexpr int kMaxLifeMicros = 3000;
constexpr const char* kCoins = "VelkorCoins";
constexpr const char* kRespect = "Respect";  // written after the coins, from them: a pair to check

float respectFor(int coins) {
    return static_cast<float>(coins % 101);
}

// The game's coin writes, as fast as a store takes them. After each write has returned, its value goes
// down the pipe, so the parent knows which writes the save owes it. A game killed between the two
// writes of a pair left the second undone: the next one does it first.
[[noreturn]] void earnCoinsUntilKilled(const std::string& path, int reportFd) {
    FileStore store(path, nullptr);
    store.setFloat(kRespect, respectFor(store.getInt(kCoins)));
    for (int coins = store.getInt(kCoins) + 1;; ++coins) {
        store.setInt(kCoins, coins);
        if (::write(reportFd, &coins, sizeof coins) != sizeof coins) ::_exit(1);
        store.setFloat(kRespect, respectFor(coins));
    }
}

// The highest coin count the child reported, or `none`; with `first`, only the first one (it waits).
int lastReported(int fd, int none, bool first = false) {
    int value = 0, last = none;
    for (;;) {
        ssize_t got = ::read(fd, &value, sizeof value);
        if (got < 0 && errno == EINTR) continue;
        if (got != sizeof value) break;
        last = value;
        if (first) break;
    }
    return last;
}

TEST(SaveDurability, AGameKilledAThousandTimesWhileEarningCoinsLosesNoReturnedWrite) {
    std::string folder = (fs::temp_directory_path() / "cityhero-durability-XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const std::string path = folder + "/save.dat";
    {
        // The save a game leaves: every key the game keeps, at its default.
        FileStore first(path, nullptr);
        for (const SaveKey& key : saveKeys()) {
            if (key.isFloat) {
                first.setFloat(std::string(key.name), key.defaultValue);
            } else {
                first.setInt(std::string(key.name), static_cast<int>(key.defaultValue));
            }
        }
    }
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> lifeMicros(0, kMaxLifeMicros);
    int saved = 0, broken = 0, lost = 0, returnedWrites = 0, killedMidRun = 0, killedWriting = 0;
    for (int kill = 0; kill < kKills && broken + lost < 5; ++kill) {
        const int life = lifeMicros(random);
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(report[0]);
            earnCoinsUntilKilled(path, report[1]);
        }
        ::close(report[1]);
        const bool amongWrites = kill % 2 == 1;
        const int firstReported = amongWrites ? lastReported(report[0], -1, true) : -1;
        ::usleep(static_cast<useconds_t>(life));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const int reported = lastReported(report[0], firstReported);
        ::close(report[0]);
        killedMidRun += WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        if (reported >= 0) {
            returnedWrites += reported - saved;
            ++killedWriting;
        }

        const std::string where = "seed " + std::to_string(seed) + ", kill " + std::to_string(kill) +
                                  " after " + std::to_string(life) + " us" +
                                  (amongWrites ? " of writing" : "");
        Log log;
        FileStore store(path, &log);
        const int coins = store.getInt(kCoins, -1);
        const float respect = store.getFloat(kRespect, -1.0f);
        bool whole = log.lines().empty() && coins >= 0 &&
                     (respect == respectFor(coins) || (coins > 0 && respect == respectFor(coins - 1)));
        for (const SaveKey& key : saveKeys()) {
            const std::string name(key.name);
            if (name == kCoins || name == kRespect) continue;
            whole = whole && (key.isFloat ? store.getFloat(name, NAN) == key.defaultValue
                                          : store.getInt(name, -12345) == static_cast<int>(key.defaultValue));
        }
        if (!whole) {
            ++broken;
            ADD_FAILURE() << where << ": broken save, coins " << coins << " respect " << respect
                          << (log.lines().empty() ? "" : ", " + log.lines().front());
        }
        // At most one write can have returned unreported: the one the kill came after.
        const int owed = std::max(saved, reported);
        const int newest = (reported >= 0 ? reported : saved) + 1;
        if (coins < owed || coins > newest) {
            ++lost;
            ADD_FAILURE() << where << ": coins " << coins << ", the returned writes reached " << owed;
        }
        saved = std::max(coins, 0);
    }
    std::printf(
        "save durability: seed %u, %d kills (%d after the first coins), %d writes returned, %d broken "
        "saves, %d lost writes\n",
        seed, kKills, killedWriting, returnedWrites, broken, lost);
    EXPECT_EQ(broken, 0);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(killedMidRun, kKills);
    EXPECT_GT(killedWriting, kKills / 4);  // the kills did land among the writes
    fs::remove_all(folder);
}

}  // namespace
}  // namespace ch
