// A property list as the game reads the app configuration, the patch and its own files.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/storage/property_list.h"
#include "platform/scene/engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Dates are read in the engine's time zone, as in the game.
    static const dravelin::Engine engine;
    dravelin::GameEnginePropertyList list;
    (void)list.LoadFromString({reinterpret_cast<const char*>(data), size});
    (void)list.getString("a/b", "");
    return 0;
}
