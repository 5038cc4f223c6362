/*
 * Hashes passwords and session keys and makes random hex through OpenSSL. HashPassword and
 * CheckPassword share one derivation, so both have to feed it the same salt text and settings. An
 * OpenSSL failure is thrown as a runtime_error, never returned as a value.
 */
#include "Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace devservice {

namespace {

constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
// The count is not kept in the stored value, so changing it, or kHashBytes, makes every existing
// password hash fail.
constexpr int kIterations = 20000;

std::string ToHex(const unsigned char* bytes, std::size_t count)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        hex += kDigits[bytes[i] >> 4];
        hex += kDigits[bytes[i] & 0x0F];
    }
    return hex;
}

std::vector<unsigned char> RandomBytes(int count)
{
    std::vector<unsigned char> bytes(static_cast<std::size_t>(count));
    if (RAND_bytes(bytes.data(), count) != 1) {
        throw std::runtime_error("no random bytes");
    }
    return bytes;
}

std::string Pbkdf2(std::string_view password, std::string_view salt)
{
    unsigned char hash[kHashBytes];
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          kIterations, EVP_sha256(), kHashBytes, hash) != 1) {
        throw std::runtime_error("PBKDF2 failed");
    }
    return ToHex(hash, sizeof(hash));
}

} // namespace

std::string HashPassword(std::string_view password)
{
    const std::vector<unsigned char> salt = RandomBytes(kSaltBytes);
    // The salt enters the derivation as its 32 hex characters, not as the 16 raw bytes, so
    // CheckPassword can use the stored text undecoded. The result is 32 + 1 + 64 = 97 characters
    // long.
    const std::string saltHex = ToHex(salt.data(), salt.size());
    return saltHex + "$" + Pbkdf2(password, saltHex);
}

bool CheckPassword(std::string_view password, std::string_view stored)
{
    const std::size_t split = stored.find('$');
    if (split == std::string_view::npos) {
        return false;
    }
    const std::string expected(stored.substr(split + 1));
    const std::string actual = Pbkdf2(password, stored.substr(0, split));
    // The lengths are compared first because CRYPTO_memcmp reads the same number of bytes from
    // both sides.
    return actual.size() == expected.size() &&
           CRYPTO_memcmp(actual.data(), expected.data(), actual.size()) == 0;
}

std::string MakeSessionKey()
{
    return MakeRandomHex(32);
}

// No salt is used: the same key has to give the same hash, so that a session can be found by
// key_hash.
std::string HashSessionKey(std::string_view key)
{
    unsigned char hash[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(key.data(), key.size(), hash, &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 failed");
    }
    return ToHex(hash, length);
}

std::string MakeRandomHex(int bytes)
{
    const std::vector<unsigned char> random = RandomBytes(bytes);
    return ToHex(random.data(), random.size());
}

} // namespace devservice
