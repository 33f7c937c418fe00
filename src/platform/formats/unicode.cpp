/*
 * Wraps ICU for text in UTF-8: a call converts to ICU's UTF-16 string, works there and converts
 * back where text is returned. Casing and collation use the root locale, so results do not follow
 * the system's language.
 */
#include "platform/formats/unicode.h"

#include <memory>
#include <stdexcept>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace dravelin {
namespace {

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<std::int32_t>(text.size())});
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    text.toUTF8String(bytes);
    return bytes;
}

std::unique_ptr<icu::Collator> MakeCollator() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(
        icu::Collator::createInstance(icu::Locale::getRoot(), status));
    // Thrown during the set-up of the static in `CompareNames`, which stays unset, so the next
    // call tries again.
    if (U_FAILURE(status)) throw std::runtime_error("The Unicode collation data is missing");
    return collator;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    const icu::UnicodeString units = FromUtf8(text);
    std::u32string decoded;
    // A character above U+FFFF takes two UTF-16 units. `moveIndex32` steps over both, so U+1F600
    // gives one element and not two halves.
    for (std::int32_t i = 0; i < units.length(); i = units.moveIndex32(i, 1)) {
        decoded.push_back(static_cast<char32_t>(units.char32At(i)));
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    icu::UnicodeString units;
    // The cast picks the overload that takes a whole code point and splits it into two units where
    // needed.
    for (char32_t character : text) units.append(static_cast<UChar32>(character));
    return ToUtf8(units);
}

bool IsControl(char32_t character) { return u_isISOControl(static_cast<UChar32>(character)); }

// Converts the string as a whole, since casing can change its length, as "ß" to "SS".
std::string ToUpper(std::string_view text) {
    return ToUtf8(FromUtf8(text).toUpper(icu::Locale::getRoot()));
}

std::string ToLower(std::string_view text) {
    return ToUtf8(FromUtf8(text).toLower(icu::Locale::getRoot()));
}

int CompareNames(std::string_view a, std::string_view b) {
    // Made once and kept, as loading the collation rules for each comparison would slow down a
    // sort.
    static const std::unique_ptr<const icu::Collator> collator = MakeCollator();
    UErrorCode status = U_ZERO_ERROR;
    return collator->compare(FromUtf8(a), FromUtf8(b), status);
}

}  // namespace dravelin
