#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin::server {

/// A lobby filter such as `(C0 >= 3 AND C0 <= 7)`: comparisons `KEY OP INTEGER` with `=`, `<>`,
/// `<`, `<=`, `>`, `>=`, joined by `AND` and `OR` (AND binds closer), in parentheses at will. It is
/// read by this grammar alone and never run as a query.
class Filter {
public:
    /// The value of a room's listed property, none when the room lacks it or it is no integer.
    using ValueOf = std::function<std::optional<std::int64_t>(std::string_view key)>;

    /// None for text that is not such a filter. An empty text passes every room.
    static std::optional<Filter> Parse(std::string_view text);

    /// A comparison with a value that is missing is false.
    bool Passes(const ValueOf& valueOf) const;

private:
    enum class Kind { Everything, Any, All, Compare };
    enum class Op { Equal, Unequal, Less, LessOrEqual, Greater, GreaterOrEqual };

    struct Node {
        Kind kind = Kind::Everything;
        std::vector<Node> parts;
        std::string key;
        Op op = Op::Equal;
        std::int64_t value = 0;
    };

    class Reader;
    static bool Passes(const Node& node, const ValueOf& valueOf);

    Node root_;
};

}  // namespace dravelin::server
