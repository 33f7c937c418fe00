#include "protocol/message_pack.h"

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

namespace dravelin {
namespace {

/// Walks the values without building them, with a stack of the values that each open array or
/// map still holds, so that no depth of input reaches the call stack.
class ShapeCheck {
public:
    ShapeCheck(std::string_view bytes, const MessagePackBounds& bounds)
        : bytes_(bytes), bounds_(bounds) {}

    bool Passes() {
        pending_.push_back(1);
        while (!pending_.empty()) {
            if (pending_.back() == 0) {
                pending_.pop_back();
                continue;
            }
            --pending_.back();
            if (++values_ > bounds_.maxValues || !ReadValue()) return false;
        }
        return at_ == bytes_.size();
    }

private:
    bool ReadValue() {
        std::uint8_t type = 0;
        if (!Byte(type)) return false;
        if (type <= 0x7f || type >= 0xe0 || type == 0xc0 || type == 0xc2 || type == 0xc3) {
            return true;
        }
        if (type <= 0x8f) return Open(type & 0x0f, true);
        if (type <= 0x9f) return Open(type & 0x0f, false);
        if (type <= 0xbf) return Skip(type & 0x1f);
        switch (type) {
            case 0xc4:
            case 0xd9: return SkipSized(1);
            case 0xc5:
            case 0xda: return SkipSized(2);
            case 0xc6:
            case 0xdb: return SkipSized(4);
            case 0xc7: return SkipSized(1, 1);
            case 0xc8: return SkipSized(2, 1);
            case 0xc9: return SkipSized(4, 1);
            case 0xca: return Skip(4);
            case 0xcb: return Skip(8);
            case 0xcc:
            case 0xd0: return Skip(1);
            case 0xcd:
            case 0xd1: return Skip(2);
            case 0xce:
            case 0xd2: return Skip(4);
            case 0xcf:
            case 0xd3: return Skip(8);
            case 0xd4: return Skip(2);
            case 0xd5: return Skip(3);
            case 0xd6: return Skip(5);
            case 0xd7: return Skip(9);
            case 0xd8: return Skip(17);
            case 0xdc: return OpenSized(2, false);
            case 0xdd: return OpenSized(4, false);
            case 0xde: return OpenSized(2, true);
            case 0xdf: return OpenSized(4, true);
            default: return false;  // 0xc1 is never used
        }
    }

    bool Byte(std::uint8_t& byte) {
        if (at_ == bytes_.size()) return false;
        byte = static_cast<std::uint8_t>(bytes_[at_++]);
        return true;
    }

    bool Length(int width, std::uint64_t& length) {
        length = 0;
        for (int i = 0; i < width; ++i) {
            std::uint8_t byte = 0;
            if (!Byte(byte)) return false;
            length = length << 8 | byte;
        }
        return true;
    }

    bool Skip(std::uint64_t count) {
        if (count > bytes_.size() - at_) return false;
        at_ += static_cast<std::size_t>(count);
        return true;
    }

    /// A length of `width` bytes, then `extra` bytes (an extension's type), then the data.
    bool SkipSized(int width, std::uint64_t extra = 0) {
        std::uint64_t length = 0;
        return Length(width, length) && Skip(extra) && Skip(length);
    }

    bool OpenSized(int width, bool isMap) {
        std::uint64_t count = 0;
        return Length(width, count) && Open(count, isMap);
    }

    /// Every value takes a byte at least, so a count past the bytes left is a lie.
    bool Open(std::uint64_t count, bool isMap) {
        if (isMap && (count > bounds_.maxMapMembers || !AddLooks(count))) return false;
        const std::uint64_t values = isMap ? 2 * count : count;
        if (values > bytes_.size() - at_) return false;
        if (std::ssize(pending_) > bounds_.maxDepth) return false;
        pending_.push_back(static_cast<std::size_t>(values));
        return true;
    }

    /// Called within `maxMapMembers`, so the product cannot overflow.
    bool AddLooks(std::uint64_t members) {
        if (members > 1) looks_ += members * (members - 1) / 2;
        return looks_ <= bounds_.maxMemberLooks;
    }

    std::string_view bytes_;
    const MessagePackBounds& bounds_;
    std::size_t at_ = 0;
    std::size_t values_ = 0;
    std::uint64_t looks_ = 0;
    /// The outermost entry stands for the one value of the whole.
    std::vector<std::size_t> pending_;
};

}  // namespace

std::optional<Json> ReadMessagePack(std::string_view bytes, const MessagePackBounds& bounds) {
    if (!ShapeCheck(bytes, bounds).Passes()) return std::nullopt;
    Json value = Json::from_msgpack(bytes.begin(), bytes.end(), /*strict=*/true,
                                    /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

}  // namespace dravelin
