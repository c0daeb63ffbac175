// The text form of one registry root:
//   velox-registry 1
//   value "name" sz "text"            values of the root itself
//   key "SOFTWARE" "Velox"            a key by its names from the root
//   value "" dword 3                  its values: sz, dword, qword, binary (hex), multi-sz
// Keys are written parent first, so reading them back keeps the order they were first written in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "RegistryNode.h"

namespace vx {

class RegistryLineReader;

class RegistryFormat {
public:
    struct Parsed {
        RegistryNode root;
        bool damaged = false;  // some of the text could not be read
    };

    static std::string Write(const RegistryNode& root);
    // Unreadable lines are skipped (and so are the values of an unreadable key); a first line of
    // another version makes the whole text unreadable.
    static Parsed Read(std::string_view text);

private:
    static void WriteKey(std::string& out, const RegistryNode& key, std::string path);
    static void WriteValues(std::string& out, const RegistryNode& key);
    static std::string WriteData(const RegistryValue& value);
    static RegistryNode* ReadKey(RegistryLineReader& reader, RegistryNode& root);
    static bool ReadValue(RegistryLineReader& reader, RegistryNode& key);
    static std::optional<RegistryValue> ReadData(std::string_view type, RegistryLineReader& reader);
    static std::optional<RegistryValue> ReadBinary(RegistryLineReader& reader);
    static std::optional<RegistryValue> ReadMultiString(RegistryLineReader& reader);
};

}  // namespace vx
