#include "framework/utils/StringUtils.h"

#include <gtest/gtest.h>

using Norvane::Framework::Utils::StringUtils;

// The SHA-256 examples of FIPS 180-4 (and its companion example document).
TEST(StringUtils, Sha256MatchesFipsExamples) {
    EXPECT_EQ(StringUtils::sha256_hash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(StringUtils::sha256_hash("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(StringUtils::sha256_hash(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(StringUtils::sha256_hash(std::string(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    // UTF-8 bytes are hashed as they are.
    EXPECT_EQ(StringUtils::sha256_hash("\xC3\xA9"), "4a99557e4033c3539de2eb65472017cad5f9557f7a0625a09f1c3f6e2ba69c4c");
}
