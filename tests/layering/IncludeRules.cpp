/*
 * Reads the include lines of a source tree as plain text and reports those that break the
 * layering. checkTree gathers and sorts the files, checks the names each platform file includes,
 * then asks one shared Tree for a chain from a file to a Bullet header. Tree follows quoted
 * includes from file to file, depth first, and keeps each answer in a map so that a shared header
 * is not searched again. Nothing is preprocessed, so an include inside an inactive #if counts like
 * any other.
 */
#include "IncludeRules.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <optional>
#include <string_view>

namespace ch::layering {

namespace {

namespace fs = std::filesystem;

// Serves twice: these folders are scanned, and they are the ones a platform file must not name in
// an include.
constexpr std::array<std::string_view, 8> kGameFolders = {
    "contract", "content", "hero", "player_controller", "game_state", "world", "app", "viewer"};
constexpr std::array<std::string_view, 3> kOtherFolders = {"platform", "tests", "bench"};
// Relative to the root, with forward slashes. When the fixture itself is the root, its files read
// as "hero/Hero.cpp" and the like, so this skip does not touch them.
constexpr std::string_view kFixture = "tests/layering/fixture";

struct Include {
    std::string name;
    bool quoted = false;
};

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// Without a slash the whole path comes back: "Hero.h" gives "Hero.h", which matches no folder.
std::string firstFolder(std::string_view path) {
    return std::string(path.substr(0, path.find('/')));
}

bool isGameFolder(std::string_view folder) {
    return std::find(kGameFolders.begin(), kGameFolders.end(), folder) != kGameFolders.end();
}

// The capital after "bt" keeps a header such as "btree.h" from counting as Bullet's.
bool isBulletHeader(std::string_view name) {
    if (startsWith(name, "Bullet") || startsWith(name, "LinearMath/") || startsWith(name, "bullet/"))
        return true;
    // The umbrella headers: btBulletDynamicsCommon.h, btBulletCollisionCommon.h.
    return name.find('/') == std::string_view::npos && name.size() > 2 && startsWith(name, "bt") &&
           name[2] >= 'A' && name[2] <= 'Z';
}

bool isSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

std::vector<Include> includesOf(const fs::path& file) {
    std::vector<Include> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::string_view s = line;
        const size_t hash = s.find_first_not_of(" \t");
        if (hash == std::string_view::npos || s[hash] != '#') continue;
        s.remove_prefix(hash + 1);
        // find_first_not_of gives npos when only blanks are left; the min turns that into "remove
        // everything", since remove_prefix must not go past the end.
        s.remove_prefix(std::min(s.size(), s.find_first_not_of(" \t")));
        if (!startsWith(s, "include")) continue;
        s.remove_prefix(7);
        s.remove_prefix(std::min(s.size(), s.find_first_not_of(" \t")));
        if (s.empty() || (s[0] != '"' && s[0] != '<')) continue;
        const char close = s[0] == '"' ? '"' : '>';
        // The search starts at 1 because an opening quote is the same character as the closing
        // one. For "hero/Hero.h" the end is 12 and the name is the 11 characters between.
        const size_t end = s.find(close, 1);
        if (end == std::string_view::npos) continue;
        out.push_back({std::string(s.substr(1, end - 1)), s[0] == '"'});
    }
    return out;
}

/// The include chains of a tree, with what each file reaches.
class Tree {
  public:
    explicit Tree(fs::path root) : root_(std::move(root)) {}

    /// The chain from `file` (relative) to the first Bullet header it reaches, if any.
    std::optional<std::string> bulletChain(const std::string& file) {
        if (auto it = chains_.find(file); it != chains_.end()) return it->second;
        chains_[file] = std::nullopt;  // an include cycle ends here
        std::optional<std::string> found;
        for (const Include& inc : includesOf(root_ / file)) {
            // Tested before the quoted check and before any lookup, so a Bullet header counts in
            // either include form and need not exist in the tree.
            if (isBulletHeader(inc.name)) {
                found = file + " -> <" + inc.name + ">";
                break;
            }
            if (!inc.quoted) continue;
            std::optional<std::string> target = resolve(file, inc.name);
            if (!target) continue;
            if (auto chain = bulletChain(*target)) {
                found = file + " -> " + *chain;
                break;
            }
        }
        chains_[file] = found;
        return found;
    }

  private:
    /// A quoted include as a file of the tree: next to the includer, else from the root (the
    /// include path of every target), else from tests/ (the test suites' include path).
    std::optional<std::string> resolve(const std::string& from, const std::string& name) const {
        for (const fs::path& base : {fs::path(from).parent_path(), fs::path(), fs::path("tests")}) {
            // Normalising turns "hero/../world/A.h" into "world/A.h", so both spellings share one
            // key in chains_.
            const fs::path candidate = (base / name).lexically_normal();
            if (fs::is_regular_file(root_ / candidate)) return candidate.generic_string();
        }
        return std::nullopt;
    }

    fs::path root_;
    // Keyed by path relative to the root. An empty value means that no chain was found, or that
    // the file's search is still under way.
    std::map<std::string, std::optional<std::string>> chains_;
};

}  // namespace

std::vector<Violation> checkTree(const fs::path& root) {
    std::vector<std::string> files;
    auto gather = [&](std::string_view folder) {
        const fs::path dir = root / folder;
        if (!fs::is_directory(dir)) return;
        for (auto it = fs::recursive_directory_iterator(dir); it != fs::recursive_directory_iterator();
             ++it) {
            const std::string rel = fs::relative(it->path(), root).generic_string();
            if (it->is_directory() && rel == kFixture) {
                // The continue alone would skip only the directory's own entry; this keeps the
                // iterator from going down into it.
                it.disable_recursion_pending();
                continue;
            }
            if (it->is_regular_file() && isSource(it->path())) files.push_back(rel);
        }
    };
    for (std::string_view f : kGameFolders)
        gather(f);
    for (std::string_view f : kOtherFolders)
        gather(f);
    // Directory iteration has no fixed order, so sorting is what makes the report repeatable.
    std::sort(files.begin(), files.end());

    std::vector<Violation> out;
    Tree tree(root);
    for (const std::string& file : files) {
        const std::string top = firstFolder(file);
        if (top == "platform")
            for (const Include& inc : includesOf(root / file))
                if (isGameFolder(firstFolder(inc.name)))
                    out.push_back({file, "the platform includes game code: \"" + inc.name + "\""});
        // Comes after the game folder check, so platform/physics/ is excused from the Bullet rule
        // only.
        if (startsWith(file, "platform/physics/") || top == "bench") continue;
        if (auto chain = tree.bulletChain(file))
            out.push_back({file, "a Bullet header outside platform/physics/: " + *chain});
    }
    return out;
}

}  // namespace ch::layering
