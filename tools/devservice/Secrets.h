// The stand-in's secrets: member passwords and authentication keys are never stored as they
// are. A password is kept as a salted PBKDF2-HMAC-SHA256 hash, a key as its SHA-256; a new key is
// 32 random bytes written as hex.
#pragma once

#include <string>
#include <string_view>

namespace devservice {

// "salt$hash", both hex, with a new random salt.
std::string HashPassword(std::string_view password);
// True when the password matches a value made by HashPassword (compared in constant time).
bool CheckPassword(std::string_view password, std::string_view stored);

std::string MakeSessionKey();
// The hex SHA-256 of the key, as the sessions table holds it.
std::string HashSessionKey(std::string_view key);

// Hex of random bytes (captcha codes, upload names).
std::string MakeRandomHex(int bytes);

} // namespace devservice
