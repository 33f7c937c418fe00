#pragma once

#include <string>
#include <string_view>

#include "protocol/wire_types.h"

namespace dravelin::server {

/// Not empty, and made of ASCII letters, digits and the characters of `others`.
bool IsPlain(std::string_view text, std::string_view others = {});

/// Only ASCII letters change.
std::string Lowered(std::string text);
std::string Raised(std::string text);

/// To the second: "2025-06-02T12:00:00Z".
std::string WriteTime(UtcTime time);
/// Reads that form only, or throws.
UtcTime ReadTime(const std::string& text);

/// The value of `name` in a query or the body of a form; empty when there is none.
std::string FormValue(std::string_view form, std::string_view name);

}  // namespace dravelin::server
