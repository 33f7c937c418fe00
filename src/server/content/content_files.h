#pragma once

#include <functional>

#include "server/content/content.h"

// What the readers of content share.

namespace dravelin::server {

/// Hands the parsed file to `read`, and adds the file's name to whatever that throws.
void ReadFile(const std::filesystem::path& file, const std::function<void(Json&)>& read);

/// Throws the reason unless the condition holds.
void Expect(bool condition, const std::string& reason);
void ExpectKnownCurrencies(const CurrencyAmounts& amounts, const Content& content);

/// Content has it as an object; it travels as that object's text.
void MakeText(Json& record, const char* member);

/// Teams, divisions and game modes.
void ReadWorld(const std::filesystem::path& folder, Content& content);
/// Needs the currencies and the world.
void ReadCatalog(const std::filesystem::path& folder, Content& content);

}  // namespace dravelin::server
