#pragma once

#include <cstddef>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/formats/json_fwd.h"

namespace dravelin {

/// Keeps a parse of a text from outside within a shape, as the callback of `Json::parse` (by
/// `std::ref`). Copying and writing a value recurse, and an ordered object looks at each member
/// before it to add one, so a text may choose neither how deep it is nor how wide.
class JsonShapeLimit {
public:
    static constexpr int kMaxDepth = 64;
    static constexpr std::size_t kMaxMembers = 4096;
    /// Looks at members over all objects, some tens of milliseconds: a few of the widest objects,
    /// or many narrow ones.
    static constexpr std::size_t kMaxMemberLooks = 32u << 20;

    /// False for everything once the text has passed a bound, which leaves the rest unread.
    bool operator()(int depth, Json::parse_event_t event, Json& value);
    bool Exceeded() const { return exceeded_; }

private:
    bool exceeded_ = false;
    std::size_t looks_ = 0;
    /// The members so far of each open object or array.
    std::vector<std::size_t> open_;
};

}  // namespace dravelin
