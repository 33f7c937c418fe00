/*
 * Converts property lists to and from XML, using pugixml's document tree in between. Reading
 * parses the text, checks the frame of the document and then walks its elements recursively,
 * merging finished values into the target list. Writing builds the whole tree, prints it as one
 * line and only then hands the bytes, enciphered if a key is given, to the storage. Both
 * directions count the nesting in the same way, so they share one limit.
 */
#include <algorithm>
#include <sstream>

#include <pugixml.hpp>

#include "framework/helpers/iso_date.h"
#include "framework/helpers/numbers.h"
#include "framework/storage/crypt.h"
#include "framework/storage/property_list.h"
#include "framework/storage/storage.h"
#include "platform/formats/log.h"

namespace dravelin {
namespace {

// Reading and writing recurse, so a document must not be able to choose how deep.
constexpr int kMaxNesting = 64;

constexpr char kDocumentType[] = R"(plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" )"
                                 R"("http://www.apple.com/DTDs/PropertyList-1.0.dtd")";

// Reading

/// `Malformed` is a number or date that does not parse, or nesting beyond the limit. It ends the
/// reading without a log line.
enum class Outcome { Read, Failed, Malformed };

// A missing node has an empty name in pugixml, so the answer for one is false and not a crash.
bool IsNamed(pugi::xml_node element, std::string_view name) { return element.name() == name; }

// Leaves out the text between elements, so that callers can rely on positions. The nodes are mere
// handles and live only as long as their document.
std::vector<pugi::xml_node> ChildElements(pugi::xml_node parent) {
    std::vector<pugi::xml_node> elements;
    for (pugi::xml_node child : parent) {
        if (child.type() == pugi::node_element) elements.push_back(child);
    }
    return elements;
}

// The parser may split a text into pieces, for example around a comment or a CDATA section: "a", a
// comment and "b" arrive as two nodes and are joined to "ab".
std::string TextOf(pugi::xml_node element) {
    std::string text;
    for (pugi::xml_node piece : element) text += piece.value();
    return text;
}

std::optional<float> ParseReal(std::string_view text) {
    // Tried first so that a number that fits is rounded once, straight to float, and not a second
    // time by way of double.
    if (const auto real = ParseNumber<float>(text)) return real;
    // A double may have been written that is too large or too small for a float.
    if (const auto real = ParseNumber<double>(text)) return static_cast<float>(*real);
    return std::nullopt;
}

// Also runs for keys that repeat within one document, so two lists under the same key end up
// joined. A failure inside a nested dictionary keeps the entries merged before it.
bool AddKeyValueToDict(GameEnginePropertyList& dict, const std::string& key, PropertyValue value) {
    if (key.empty()) {
        LogError("GameEnginePropertyList: attempted to AddKeyValueToDict() with null objects.");
        return false;
    }
    PropertyValue* old = dict.Find(key);
    if (!old) {
        dict.Set(key, std::move(value));
    } else if (old->val.index() != value.val.index()) {
        LogWarning(
            "GameEnginePropertyList: value type mismatch for overlapping key (will replace "
            "old value with new one): {}, {}, {}",
            value.ToText(), old->ToText(), key);
        *old = std::move(value);
    } else if (GameEnginePropertyList* oldDict = old->AsPropertyList()) {
        // Merges entry by entry: {a: 1, b: 2} joined with {b: 3} gives {a: 1, b: 3}. The kinds are
        // equal at this point, and `ReadValue` gives each dictionary it reads an object, so the
        // incoming pointer can be followed.
        for (const GameEnginePropertyList::Entry& entry : value.AsPropertyList()->Entries()) {
            if (AddKeyValueToDict(*oldDict, entry.key, entry.value)) continue;
            LogError("GameEnginePropertyList: failed to add key value to dict: {}, {}, {}",
                     entry.key, entry.value.ToText(), old->ToText());
            return false;
        }
    } else if (auto* oldItems = std::get_if<PropertyArray>(&old->val)) {
        const PropertyArray& items = *value.As<PropertyArray>();
        // Appends without looking for duplicates: [1, 2] and [2] give [1, 2, 2].
        oldItems->insert(oldItems->end(), items.begin(), items.end());
    } else {
        *old = std::move(value);
    }
    return true;
}

// Turns a parser's answer into an outcome, and leaves the value untouched when there is none.
// Kinds that can't fail are wrapped in an optional to take the same way.
template <class Kind>
Outcome Take(const std::optional<Kind>& parsed, PropertyValue& value) {
    if (!parsed) return Outcome::Malformed;
    value.val = *parsed;
    return Outcome::Read;
}

Outcome ReadDict(pugi::xml_node element, GameEnginePropertyList& dict, int depth);
Outcome ReadArray(pugi::xml_node element, PropertyArray& items, int depth);

Outcome ReadValue(pugi::xml_node element, PropertyValue& value, int depth) {
    // The root dictionary has depth 0 and its values depth 1, so a value at depth 64 is still read
    // and one at 65 ends the reading.
    if (depth > kMaxNesting) return Outcome::Malformed;
    const std::string_view kind = element.name();
    // The content of a data element is kept as the text it is, without decoding, and is written
    // back as a string.
    if (kind == "string" || kind == "data") return Take(std::optional(TextOf(element)), value);
    if (kind == "integer") return Take(ParseNumber<int>(TextOf(element)), value);
    if (kind == "real") return Take(ParseReal(TextOf(element)), value);
    if (kind == "date") return Take(ParseIsoDate(TextOf(element)), value);
    if (kind == "true" || kind == "false") return Take(std::optional(kind == "true"), value);
    // The list is placed in the value first and filled there, so after a failure it holds a part.
    // `ReadDict` drops such a value.
    if (kind == "array") return ReadArray(element, value.val.emplace<PropertyArray>(), depth);
    if (kind == "dict") {
        value.val = std::make_shared<GameEnginePropertyList>();
        return ReadDict(element, *value.AsPropertyList(), depth);
    }
    LogError("GameEnginePropertyList: attempted to load a value from a non value type node: {}, {}",
             element.path(), kind);
    return Outcome::Failed;
}

Outcome ReadArray(pugi::xml_node element, PropertyArray& items, int depth) {
    for (pugi::xml_node child : ChildElements(element)) {
        // The reference to the new item stays valid during the call, because the recursion adds
        // only to that item and not to this list.
        const Outcome outcome = ReadValue(child, items.emplace_back(), depth + 1);
        if (outcome != Outcome::Read) return outcome;
    }
    return Outcome::Read;
}

Outcome ReadDict(pugi::xml_node element, GameEnginePropertyList& dict, int depth) {
    const std::vector<pugi::xml_node> children = ChildElements(element);
    // Elements come in pairs of key and value. With five of them the pairs are 0 and 1, then 2 and
    // 3, and the fifth is ignored. `ReadUpToBreak` relies on this.
    for (std::size_t i = 0; i + 1 < children.size(); i += 2) {
        if (!IsNamed(children[i], "key")) {
            LogError("GameEnginePropertyList: the plist being loaded may be corrupt.");
            return Outcome::Failed;
        }
        const std::string key = TextOf(children[i]);
        PropertyValue value;
        const Outcome outcome = ReadValue(children[i + 1], value, depth + 1);
        // Logged once per enclosing dictionary, which leaves a trail from the innermost key
        // outwards.
        if (outcome == Outcome::Failed) {
            LogError(
                "GameEnginePropertyList: did not load plist value correctly for key in node: {}, "
                "{}",
                key, element.path());
        }
        // A value joins its dictionary only when it was read completely. A failure deep inside
        // therefore loses everything under that key of the root, while the root's earlier entries
        // stay.
        if (outcome != Outcome::Read) return outcome;
        if (!AddKeyValueToDict(dict, key, std::move(value))) {
            LogError(
                "GameEnginePropertyList: failed to add key value to dict when loading plist "
                "from dict");
            return Outcome::Failed;
        }
    }
    return Outcome::Read;
}

/// Keeps what stands before the break in a document that is not well-formed.
void ReadUpToBreak(pugi::xml_document& document, GameEnginePropertyList& dict) {
    // The tree holds what was parsed before the error. If that ends before the root dictionary,
    // pugixml answers an empty node, which has no children.
    pugi::xml_node root = document.child("plist").child("dict");
    // The break lies in or after the last element, so that one may be cut short.
    const std::vector<pugi::xml_node> children = ChildElements(root);
    if (children.empty()) return;
    // Moved aside, because removing it would recurse as deep as it is nested.
    root.parent().append_move(children.back());
    // If the element moved away was a value, its key is now the last child without a partner, and
    // the loop over pairs passes it by. The outcome is not needed, since the caller reports
    // failure anyway.
    ReadDict(root, dict, 0);
}

/// How the two complaints about a document's frame end.
struct Origin {
    std::string withoutPlist;
    std::string withoutDict;
};

bool ReadDocument(std::string_view text, const Origin& origin, GameEnginePropertyList& dict) {
    pugi::xml_document document;
    // The extra flag keeps a text of nothing but white space when it is its element's only
    // content, as in a string of one blank. The default would drop it and read an empty string.
    if (!document.load_buffer(text.data(), text.size(),
                              pugi::parse_default | pugi::parse_ws_pcdata_single)) {
        ReadUpToBreak(document, dict);
        return false;
    }
    // Default parsing leaves out the declaration, the document type and comments, so the last
    // top-level node is the root element.
    if (!IsNamed(document.last_child(), "plist")) {
        LogError("GameEnginePropertyList: plist file missing <plist> nodes.{}",
                 origin.withoutPlist);
        return false;
    }
    const std::vector<pugi::xml_node> children = ChildElements(document.last_child());
    // An empty plist element counts as a failure, but without a log line.
    if (children.empty()) return false;
    if (!IsNamed(children.front(), "dict")) {
        LogError("GameEnginePropertyList: missing root dict from plist {}", origin.withoutDict);
        return false;
    }
    return ReadDict(children.front(), dict, 0) == Outcome::Read;
}

// Writing

bool WriteDict(const GameEnginePropertyList& dict, pugi::xml_node parent, int depth);

// Containers and bools are handled first, since they have no text content. For a bool the
// element's name is itself the value. A failed append gives an empty node, which converts to
// false.
bool WriteValue(const PropertyValue& value, pugi::xml_node parent, int depth) {
    if (depth > kMaxNesting) return false;
    if (const auto* dict = value.As<PropertyValue::Dictionary>()) {
        // A dictionary value without an object can't be written, and makes the whole save fail.
        return *dict && WriteDict(**dict, parent, depth);
    }
    if (const auto* items = value.As<PropertyArray>()) {
        const pugi::xml_node array = parent.append_child("array");
        return std::ranges::all_of(
            *items, [&](const PropertyValue& item) { return WriteValue(item, array, depth + 1); });
    }
    if (const auto* flag = value.As<bool>()) return parent.append_child(*flag ? "true" : "false");
    // Float and double share one element name, and `ReadValue` answers a float for either.
    const char* kind = value.As<std::string>() ? "string"
                       : value.As<int>()       ? "integer"
                       : value.As<UtcTime>()   ? "date"
                                               : "real";
    return parent.append_child(kind).text().set(value.ToText().c_str());
}

bool WriteDict(const GameEnginePropertyList& dict, pugi::xml_node parent, int depth) {
    pugi::xml_node element = parent.append_child("dict");
    for (const GameEnginePropertyList::Entry& entry : dict.Entries()) {
        // Reading stops at an empty key, which would cost every entry after it.
        if (entry.key.c_str()[0] == '\0') continue;
        // This takes a C string, which ends at the first zero character. That is why the test
        // above looks at the first character and not at the length.
        element.append_child("key").text().set(entry.key.c_str());
        if (!WriteValue(entry.value, element, depth + 1)) {
            LogError("GameEnginePropertyList: failed to save value to plist node: {}", entry.key);
            return false;
        }
    }
    return true;
}

/// Line ends inside texts become references, which also keeps a reader from normalising them.
std::string OnOneLine(std::string_view xml) {
    // Works on the printed document. Raw formatting adds no line ends of its own, so those found
    // here belong to the content: "a", a line feed and "b" become "a&#10;b".
    std::string line;
    for (const char& c : xml) {
        line += c == '\n' ? "&#10;" : c == '\r' ? "&#13;" : std::string_view(&c, 1);
    }
    return line;
}

std::optional<std::string> WriteDocument(const GameEnginePropertyList& dict) {
    pugi::xml_document document;
    // The nodes are printed in the order they are appended, so the declaration and the document
    // type must precede the root. As the tree has its own declaration, pugixml adds none when
    // saving.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    document.append_child(pugi::node_doctype).set_value(kDocumentType);
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    // A partly built tree is dropped here, so a failed value never leads to a shortened document.
    if (!WriteDict(dict, plist, 0)) return std::nullopt;

    std::ostringstream text;
    document.save(text, "", pugi::format_raw, pugi::encoding_utf8);
    return OnOneLine(text.view());
}

}  // namespace

bool GameEnginePropertyList::LoadFromFile(const std::filesystem::path& path,
                                          std::optional<std::string_view> decryptKey) {
    // Comes before every check, so a missing or unreadable file leaves the list empty and not with
    // its former content.
    Clear();
    std::error_code error;
    // With the error code this overload doesn't throw; a path that can't be examined counts as not
    // found.
    if (!std::filesystem::is_regular_file(path, error)) {
        LogInfo("GameEnginePropertyList: File not found: '{}'", path.string());
        return false;
    }
    const std::optional<Bytes> file = ReadFile(path);
    if (!file || file->empty()) return false;

    const std::optional<std::string> text =
        decryptKey ? GameEngineCrypt::decrypt(*file, *decryptKey) : std::string(AsText(*file));
    // Without a key the text is always there, so this is reached only when decryption failed.
    if (!text) {
        LogInfo("GameEnginePropertyList: Can't decrypt file");
        return false;
    }
    return ReadDocument(*text, {path.string(), "file: " + path.string()}, *this);
}

bool GameEnginePropertyList::LoadFromString(std::string_view text) {
    // Nothing is cleared here, which is what makes this a merge. If it fails, entries already
    // merged stay.
    return ReadDocument(text, {" (text)", "from text"}, *this);
}

bool GameEnginePropertyList::SaveToFile(const std::filesystem::path& path,
                                        std::optional<std::string_view> encryptKey) const {
    // The whole document is built in memory first, so the file is not touched when a value can't
    // be written.
    const std::optional<std::string> text = WriteDocument(*this);
    if (!text) {
        LogError(
            "GameEnginePropertyList: failed to save plist data to root dict node: "
            "GameEnginePropertyList");
        return false;
    }
    if (!encryptKey) return GameEngineStorage::WriteToFileAtomically(path, AsBytes(*text));
    // The result of `encrypt` is passed on as an optional, so it is the storage function that
    // deals with an empty one.
    return GameEngineStorage::WriteToFileAtomically(path,
                                                    GameEngineCrypt::encrypt(*text, *encryptKey));
}

}  // namespace dravelin
