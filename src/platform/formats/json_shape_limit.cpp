/*
 * Follows a parse with a stack of member counts, one for each open object or array, and refuses
 * everything once a bound is passed.
 */
#include "platform/formats/json_shape_limit.h"

namespace dravelin {

bool JsonShapeLimit::operator()(int depth, Json::parse_event_t event, Json&) {
    using Event = Json::parse_event_t;
    if (exceeded_) return false;
    switch (event) {
        case Event::object_start:
        case Event::array_start: open_.push_back(0); break;
        case Event::object_end:
        case Event::array_end:
            if (!open_.empty()) open_.pop_back();
            break;
        case Event::key:
            if (!open_.empty()) {
                // The n-th member costs n - 1 looks. An object of 4,096 members costs 8,386,560,
                // so four of them fit within the 33,554,432 allowed and a fifth does not.
                looks_ += open_.back();
                ++open_.back();
                exceeded_ = open_.back() > kMaxMembers || looks_ > kMaxMemberLooks;
            }
            break;
        case Event::value: break;
    }
    exceeded_ = exceeded_ || depth > kMaxDepth;
    return !exceeded_;
}

}  // namespace dravelin
