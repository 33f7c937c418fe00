// A downloaded picture as the game decodes it: profile pictures, avatars and a league kit's.

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/formats/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)dravelin::DecodePicture(std::as_bytes(std::span(data, size)));
    return 0;
}
