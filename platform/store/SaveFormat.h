#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/store/ValueTable.h"

namespace ch {

/// The save file's bytes (the format is described at `FileStore`).
void encodeSave(const ValueTable::Map& values, std::string& out);
/// Leaves `out` untouched unless the bytes are a whole, undamaged save. Never throws on any input but
/// running out of memory.
bool decodeSave(std::string_view bytes, ValueTable::Map& out);
/// The hash a save's trailer holds of every byte before it (FNV-1a, 64 bits).
std::uint64_t saveChecksum(std::string_view bytes);

}  // namespace ch
