/*
 * Starts the real game executable once per case and checks its exit code, its complete stderr and
 * whether a summary was printed. Each run writes its streams to files in a temporary directory,
 * which are read back after the child has ended. The cases run one after another and share one
 * save file there.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// POSIX leaves this declaration to the program; it hands the test's own environment on to the
// child.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// The exit code stays at -1 when the child could not be started, which matches none of the
// expected codes.
struct Outcome {
    int exitCode = -1;
    std::string out, err;
};

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the game with stdout into `stdoutPath` (a file in `dir` when empty) and stderr into a file.
Outcome runGame(const fs::path& dir, std::vector<std::string> args, std::string stdoutPath = {}) {
    const std::string outFile = stdoutPath.empty() ? (dir / "out.txt").string() : stdoutPath;
    const std::string errFile = (dir / "err.txt").string();
    args.insert(args.begin(), CITYHERO_EXE);
    std::vector<char*> argv;
    // The pointers refer to the strings inside args, so args must not change between here and the
    // spawn. The loop variable is a reference for the same reason, as a copy's pointer would
    // dangle.
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = -1;
    Outcome outcome;
    if (posix_spawn(&child, CITYHERO_EXE, &files, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child killed by a signal gets the shell's convention of 128 plus the signal number, so
        // signal 9 gives 137 and is not mistaken for an ordinary small exit code.
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&files);
    // A caller's own stdout path is not read back: /dev/full, used below, yields zero bytes
    // without end.
    if (stdoutPath.empty()) outcome.out = readAll(outFile);
    outcome.err = readAll(errFile);
    return outcome;
}

TEST(CommandLine, ExitCodesAndOneLineReasons) {
    // The process id keeps test processes running at the same time out of each other's files.
    const fs::path dir = fs::temp_directory_path() / ("cityhero-cli-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string save = (dir / "save.dat").string();
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string err;  // the whole of stderr
        std::string stdoutPath = {};
    };
    const std::string seconds = "cityhero: --seconds takes a number of seconds from 0 to 10000000, not '";
    const std::string seed = "cityhero: --seed takes a whole number from 0, not '";
    const std::vector<Case> cases = {
        {{"--headless", "--seconds", "1", "--quiet"}, 0, ""},
        {{"--seconds", "1.5", "--seed", "12", "--quiet"}, 0, ""},
        {{"--seconds", "0x10"}, 2, seconds + "0x10'\n"},
        {{"--seconds", " 5"}, 2, seconds + " 5'\n"},
        {{"--seconds", "5 "}, 2, seconds + "5 '\n"},
        {{"--seed", "0x10"}, 2, seed + "0x10'\n"},
        {{"--seed", " 5"}, 2, seed + " 5'\n"},
        {{"--seed", "+5"}, 2, seed + "+5'\n"},
        {{"--scene", ""}, 2, "cityhero: --scene needs a scene name\n"},
        {{"--scene", "Nowhere"}, 2, "cityhero: no scene named 'Nowhere'\n"},
        {{"--seconds", "1", "--quiet"},
         1,
         "cityhero: cannot write the output (No space left on device)\n",
         "/dev/full"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args)
            shown += "'" + a + "' ";
        SCOPED_TRACE(shown + (c.stdoutPath.empty() ? "" : "> " + c.stdoutPath));
        std::vector<std::string> args = c.args;
        // Keeps the game's save inside the temporary directory. The options are added to a copy,
        // so the case itself stays as listed.
        args.insert(args.end(), {"--save", save});
        const Outcome run = runGame(dir, args, c.stdoutPath);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.err, c.err);
        if (c.stdoutPath.empty()) {
            // Works both ways: a successful run must print a summary and a rejected one must not.
            EXPECT_EQ(run.out.find("summary:") != std::string::npos, c.exitCode == 0) << run.out;
        }
    }
    // Reached even when a case fails, because the checks above are EXPECT and do not leave the
    // test.
    fs::remove_all(dir);
}

}  // namespace
