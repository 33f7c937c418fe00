// A league kit's JSON text as the team editor reads what the user fetched.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "menus/editor/league_kit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto kit = dravelin::ParseDivisionKit(text)) {
        for (const auto& [id, team] : kit->Teams) {
            (void)dravelin::ResolveKitAddress("https://kits.example/league.json", team.TeamLogoURL);
            (void)dravelin::IsPlainFileName(id);
        }
    }
    return 0;
}
