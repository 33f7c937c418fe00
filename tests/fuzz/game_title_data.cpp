// Title data and the catalog as the game reads them after a login: each title data text as JSON
// into its record, and the catalog's items with their custom data.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "account/title_data/title_data.h"
#include "framework/helpers/json.h"
#include "platform/scene/engine.h"
#include "protocol/records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Dates are read in the engine's time zone, as in the game.
    static const dravelin::Engine engine;
    using namespace dravelin;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        (void)GameEngineJson::DeserializeObject<PlayerAccountTitleData>(text);
    } catch (const GameEngineJson::Error&) {
    }
    try {
        (void)GameEngineJson::DeserializeObject<std::vector<CatalogItem>>(text);
    } catch (const GameEngineJson::Error&) {
    }
    return 0;
}
