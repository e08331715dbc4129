/*
 * Hashes a string in one call to OpenSSL and spells the digest out, high half of each byte first:
 * 0x0a becomes "0a".
 */
#include "framework/utils/StringUtils.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Norvane::Framework::Utils {

std::string StringUtils::sha256_hash(std::string_view value) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Any result but 1 throws, so an unfilled digest is never returned as text.
    if (EVP_Digest(value.data(), value.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 digest failed");
    }
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

}  // namespace Norvane::Framework::Utils
