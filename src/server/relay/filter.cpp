/*
 * Parses a filter's text into a tree of nodes and evaluates that tree with values that a callback
 * supplies. Reader moves a cursor over the text: ReadAny calls ReadAll, which calls ReadFactor,
 * which reads a comparison or returns to ReadAny for a parenthesis. Passes later walks the
 * finished tree, asking for a value at each comparison it reaches. The depth limit set while
 * parsing bounds the recursion of both.
 */
#include "server/relay/filter.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace dravelin::server {
namespace {

constexpr std::size_t kMaxFilterLength = 1024;
constexpr int kMaxDepth = 16;

bool IsKeyStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsKeyPart(char c) { return IsKeyStart(c) || std::isdigit(static_cast<unsigned char>(c)); }

// `keyword` must be in upper case, since only `word` is folded: "and" matches "AND".
bool SameWord(std::string_view word, std::string_view keyword) {
    if (word.size() != keyword.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(word[i])) != keyword[i]) return false;
    }
    return true;
}

}  // namespace

/// Recursive descent over the text; every method returns false at the first thing out of place.
class Filter::Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool ReadWhole(Node& node) {
        if (!ReadAny(node, 0)) return false;
        SkipSpace();
        // Leftover text fails the whole filter, as the last ")" in "C0 = 1)" does.
        return at_ == text_.size();
    }

private:
    // "A = 1 OR B = 2 AND C = 3" becomes an Any of two All nodes, the first with one part and the
    // second with two.
    bool ReadAny(Node& node, int depth) {
        node.kind = Kind::Any;
        do {
            if (!ReadAll(node.parts.emplace_back(), depth)) return false;
        } while (TakeWord("OR"));
        return true;
    }

    bool ReadAll(Node& node, int depth) {
        node.kind = Kind::All;
        do {
            if (!ReadFactor(node.parts.emplace_back(), depth)) return false;
        } while (TakeWord("AND"));
        return true;
    }

    bool ReadFactor(Node& node, int depth) {
        if (Take('(')) {
            // Depth is 0 outside all parentheses, so 16 nested pairs are read and a 17th is
            // refused.
            if (depth == kMaxDepth || !ReadAny(node, depth + 1)) return false;
            return Take(')');
        }
        return ReadComparison(node);
    }

    bool ReadComparison(Node& node) {
        node.kind = Kind::Compare;
        const std::string_view key = Word();
        // Keywords are no keys, so "C0 = 1 AND OR = 2" fails here instead of comparing a property
        // called "OR".
        if (key.empty() || SameWord(key, "AND") || SameWord(key, "OR")) return false;
        node.key = std::string(key);
        return ReadOp(node.op) && ReadInteger(node.value);
    }

    bool ReadOp(Op& op) {
        SkipSpace();
        const std::string_view rest = text_.substr(at_);
        // The longer ones first, since "<" begins "<=" and "<>".
        constexpr std::pair<std::string_view, Op> kOps[] = {
            {"<=", Op::LessOrEqual}, {">=", Op::GreaterOrEqual},
            {"<>", Op::Unequal},     {"=", Op::Equal},
            {"<", Op::Less},         {">", Op::Greater}};
        for (const auto& [symbol, kind] : kOps) {
            if (rest.starts_with(symbol)) {
                at_ += symbol.size();
                op = kind;
                return true;
            }
        }
        return false;
    }

    bool ReadInteger(std::int64_t& value) {
        SkipSpace();
        const char* begin = text_.data() + at_;
        const char* end = text_.data() + text_.size();
        const auto [stop, error] = std::from_chars(begin, end, value);
        // A number may not run into a key character, so "1AND" is refused. from_chars takes a
        // minus sign but no plus sign, and reports a value past 64 bits as an error.
        if (error != std::errc() || (stop != end && IsKeyPart(*stop))) return false;
        at_ += static_cast<std::size_t>(stop - begin);
        return true;
    }

    std::string_view Word() {
        SkipSpace();
        const std::size_t start = at_;
        if (at_ < text_.size() && IsKeyStart(text_[at_])) {
            while (at_ < text_.size() && IsKeyPart(text_[at_])) ++at_;
        }
        return text_.substr(start, at_ - start);
    }

    bool TakeWord(std::string_view keyword) {
        const std::size_t start = at_;
        if (SameWord(Word(), keyword)) return true;
        // Word has already moved past what it read. After "C0 = 1 OR", ReadAll looks for AND,
        // finds OR and puts it back for ReadAny to take.
        at_ = start;
        return false;
    }

    bool Take(char c) {
        SkipSpace();
        if (at_ == text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }

    void SkipSpace() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

std::optional<Filter> Filter::Parse(std::string_view text) {
    Filter filter;
    // Blank text leaves the root at Everything. This comes before the length check, so blanks of
    // any length count as an empty filter.
    if (text.find_first_not_of(" \t") == text.npos) return filter;
    if (text.size() > kMaxFilterLength) return std::nullopt;
    if (!Reader(text).ReadWhole(filter.root_)) return std::nullopt;
    return filter;
}

bool Filter::Passes(const ValueOf& valueOf) const { return Passes(root_, valueOf); }

bool Filter::Passes(const Node& node, const ValueOf& valueOf) {
    switch (node.kind) {
        case Kind::Everything: return true;
        case Kind::Any:
            // Stops at the first part that passes, so the comparisons after it never call
            // `valueOf`; the relay's random join counts its steps by those calls.
            return std::ranges::any_of(node.parts,
                                       [&](const Node& part) { return Passes(part, valueOf); });
        case Kind::All:
            return std::ranges::all_of(node.parts,
                                       [&](const Node& part) { return Passes(part, valueOf); });
        case Kind::Compare: break;
    }
    const auto found = valueOf(node.key);
    // This holds for `<>` too: "C0 <> 3" is false for a room without a listed C0.
    if (!found) return false;
    const std::int64_t value = *found;
    switch (node.op) {
        case Op::Equal: return value == node.value;
        case Op::Unequal: return value != node.value;
        case Op::Less: return value < node.value;
        case Op::LessOrEqual: return value <= node.value;
        case Op::Greater: return value > node.value;
        case Op::GreaterOrEqual: return value >= node.value;
    }
    return false;
}

}  // namespace dravelin::server
