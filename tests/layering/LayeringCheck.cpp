// Fails (exit status 1) when a file of the tree breaks the include rules of the layering; the test
// run calls it on the repository. Usage: layering_check <root>

#include <cstdio>

#include "IncludeRules.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <root>\n", argv[0]);
        return 2;
    }
    const auto violations = ch::layering::checkTree(argv[1]);
    for (const auto& v : violations)
        std::printf("%s: %s\n", v.file.c_str(), v.reason.c_str());
    if (!violations.empty()) {
        std::printf("layering: %zu wrong include(s)\n", violations.size());
        return 1;
    }
    std::printf("layering: no wrong include\n");
    return 0;
}
