// The server's answers as the game reads them into its records. The first byte picks the record.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/helpers/json.h"
#include "platform/scene/engine.h"
#include "protocol/answers.h"

namespace {

template <class Record>
void Read(std::string_view text) {
    try {
        (void)dravelin::GameEngineJson::DeserializeObject<Record>(text);
    } catch (const dravelin::GameEngineJson::Error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Dates are read in the engine's time zone, as in the game.
    static const dravelin::Engine engine;
    using namespace dravelin;
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    using Reader = void (*)(std::string_view);
    constexpr Reader kReaders[] = {
        Read<PlayerInfo>,      Read<LoginAnswer>,      Read<InventoryAnswer>,
        Read<TitleDataAnswer>, Read<PlayerDataAnswer>, Read<FunctionAnswer>,
        Read<NewsAnswer>,      Read<CatalogAnswer>,    Read<StoreAnswer>,
        Read<PurchaseAnswer>,  Read<FriendsAnswer>,    Read<LeaderboardAnswer>,
    };
    kReaders[data[0] % std::size(kReaders)](text);
    return 0;
}
