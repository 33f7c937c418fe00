/*
 * Parses the bytes of a shipped file and turns the parser's exceptions into `ContentError`; what
 * `ReadContent` throws passes through as it is.
 */
#include "platform/formats/json.h"

namespace dravelin {

Json ReadContentJson(std::string_view name) {
    const Bytes bytes = ReadContent(name);
    try {
        return Json::parse(AsText(bytes));
    } catch (const Json::exception& error) {
        throw ContentError(name, error.what());
    }
}

}  // namespace dravelin
