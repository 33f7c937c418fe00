// An enciphered save as the game opens it: deciphered, then read as a property list. The corpus
// is enciphered with the key below, as a save is with the build's own.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "framework/storage/property_list.h"
#include "platform/scene/engine.h"

namespace {

constexpr std::string_view kKey = "fuzzing-save-key";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Dates are read in the engine's time zone, as in the game.
    static const dravelin::Engine engine;
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("fuzz-save-" + std::to_string(getpid()));
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    dravelin::GameEnginePropertyList save;
    (void)save.LoadFromFile(path, kKey);
    return 0;
}
