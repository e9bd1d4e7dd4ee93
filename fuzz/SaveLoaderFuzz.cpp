// libFuzzer target for the save loader (scripts/fuzz.sh builds and runs it where clang is installed).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/SaveLoaderCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* fault = ch::checkSaveLoader({reinterpret_cast<const char*>(data), size});
    if (fault != nullptr) {
        std::fprintf(stderr, "save loader: %s\n", fault);
        std::abort();
    }
    return 0;
}
