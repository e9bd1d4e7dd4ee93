#pragma once

#include <span>
#include <string_view>

namespace ch {

/// One key of the save: its name (the field it mirrors), its type, the value a read gives when the key
/// is absent, and the component that writes it.
struct SaveKey {
    std::string_view name;
    bool isFloat;
    float defaultValue;
    std::string_view writtenBy;
};

/// Every key the game keeps in its key-value store, in one table.
std::span<const SaveKey> saveKeys();
/// The entry of a key, or nullptr.
const SaveKey* findSaveKey(std::string_view name);

}  // namespace ch
