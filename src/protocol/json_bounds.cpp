#include "protocol/json_bounds.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace dravelin {
namespace {

/// Where the string that opens at `at` ends: its closing quote, or the end of the text.
std::size_t EndOfString(std::string_view text, std::size_t at) {
    while ((at = text.find_first_of("\"\\", at + 1)) != std::string_view::npos) {
        if (text[at] == '"') return at;
        ++at;  // the escaped character, which cannot end the string
    }
    return text.size();
}

/// Where the comment that opens at `at` ends, as the parser reads one: a line comment at its line
/// break or a zero byte, after which the parser goes on, and a block comment at its "*/".
std::size_t EndOfComment(std::string_view text, std::size_t at) {
    if (at + 1 == text.size()) return at;
    if (text[at + 1] == '/') {
        return std::min(text.find_first_of(std::string_view("\n\r\0", 3), at + 2), text.size());
    }
    if (text[at + 1] == '*') {
        const std::size_t end = text.find("*/", at + 2);
        return end == std::string_view::npos ? text.size() : end + 1;
    }
    return at;
}

class ShapeScan {
public:
    ShapeScan(std::string_view text, const JsonBounds& bounds) : text_(text), bounds_(bounds) {}

    bool Passes() {
        if (text_.size() > bounds_.maxBytes) return false;
        for (std::size_t at = 0; at < text_.size(); ++at) {
            switch (text_[at]) {
                case '"': {
                    const std::size_t end = EndOfString(text_, at);
                    if (std::exchange(expectKey_, false) && !AddKey(end - at - 1)) return false;
                    at = end;
                    break;
                }
                case '/': at = EndOfComment(text_, at); break;
                case '{':
                case '[':
                    if (std::ssize(open_) == bounds_.maxDepth) return false;
                    open_.push_back({text_[at] == '{', 0});
                    expectKey_ = open_.back().isObject;
                    if (++values_ > bounds_.maxValues) return false;
                    break;
                case '}':
                case ']':
                    if (!open_.empty()) open_.pop_back();
                    expectKey_ = false;
                    break;
                case ',':
                    expectKey_ = !open_.empty() && open_.back().isObject;
                    if (++values_ > bounds_.maxValues) return false;
                    break;
                case '\0': return true;  // the parser's end of the text
                default: break;
            }
        }
        return true;
    }

private:
    struct Open {
        bool isObject;
        std::size_t members;
    };

    /// A key of `bytes` as written, which the parser compares with each member before it.
    bool AddKey(std::size_t bytes) {
        looks_ += open_.back().members++;
        return bytes <= bounds_.maxKeyBytes && open_.back().members <= bounds_.maxMembers &&
               looks_ <= bounds_.maxMemberLooks;
    }

    std::string_view text_;
    const JsonBounds& bounds_;
    /// The whole text is one value; each object or array opened, and each comma, adds one.
    std::size_t values_ = 1;
    std::size_t looks_ = 0;
    bool expectKey_ = false;
    std::vector<Open> open_;
};

}  // namespace

bool IsJsonWithin(std::string_view text, const JsonBounds& bounds) {
    return ShapeScan(text, bounds).Passes();
}

}  // namespace dravelin
