#pragma once

#include <string>
#include <string_view>

namespace dravelin::server {

/// That many securely random bytes, as upper-case hexadecimal digits.
std::string RandomHex(std::size_t bytes);

/// For a ticket or a link.
inline std::string NewSecret() { return RandomHex(32); }

/// What is stored in place of a random secret.
std::string HashSecret(std::string_view secret);

/// Salted scrypt. Both take a good part of a second, so they belong in `Reply::Later`.
std::string HashPassword(std::string_view password);
/// Takes as long for an empty `stored`, which matches nothing.
bool PasswordMatches(std::string_view password, std::string_view stored);

}  // namespace dravelin::server
