// A request's JSON body as a function reads its arguments.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "server/core/arguments.h"
#include "server/core/refusal.h"

namespace {

using namespace dravelin::server;

/// Reads each member as every kind, as handlers do with the names that they expect.
void ReadEverything(const Arguments& arguments, int depth) {
    for (const auto& member : arguments.All().items()) {
        const std::string& name = member.key();
        const auto each = [&](auto&& read) {
            try {
                read();
            } catch (const Refusal&) {
            }
        };
        each([&] { (void)arguments.Text(name); });
        each([&] { (void)arguments.Integer(name, -1000, 1000); });
        each([&] { (void)arguments.Number(name); });
        each([&] { (void)arguments.Flag(name); });
        each([&] { (void)arguments.Texts(name); });
        if (member.value().is_object() && depth < 4)
            ReadEverything(arguments.Object(name), depth + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const dravelin::Json body = ParseBody({reinterpret_cast<const char*>(data), size});
        ReadEverything(Arguments(body), 0);
        (void)body.dump();
    } catch (const Refusal&) {
    }
    return 0;
}
