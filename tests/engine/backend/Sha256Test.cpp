/*
 * Checks SHA-256 and HMAC-SHA-256 against known digests written as lowercase hex, and the
 * comparison of two strings. The hash is taken in one call and also through an object fed by
 * Update and closed by Finish, whose result Hex turns into text.
 */
#include <gtest/gtest.h>

#include "engine/backend/Sha256.h"

namespace {

using engine::Sha256;

TEST(Sha256, MatchesPublishedVectors) {
  EXPECT_EQ(Sha256::HashHex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Sha256::HashHex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Sha256::HashHex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  // Fed in uneven pieces across block borders, the same as at once.
  std::string million(1000000, 'a');
  Sha256 pieces;
  // The steps run 1, 4, 13, 40, 121, 110 and so on. The remainder plus one stays within 1 to 127,
  // so the loop always moves on, and substr cuts the last piece to what is left.
  for (std::size_t at = 0, step = 1; at < million.size(); at += step, step = step * 3 % 127 + 1) {
    pieces.Update(std::string_view(million).substr(at, step));
  }
  EXPECT_EQ(Sha256::Hex(pieces.Finish()), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(Sha256, HmacMatchesPublishedVectors) {
  EXPECT_EQ(Sha256::HmacHex(std::string(20, '\x0b'), "Hi There"),
            "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
  EXPECT_EQ(Sha256::HmacHex("Jefe", "what do ya want for nothing?"),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  // A key longer than a block is hashed first.
  EXPECT_EQ(Sha256::HmacHex(std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First"),
            "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
  EXPECT_TRUE(Sha256::ConstantTimeEquals("abc", "abc"));
  EXPECT_FALSE(Sha256::ConstantTimeEquals("abc", "abd"));
  EXPECT_FALSE(Sha256::ConstantTimeEquals("abc", "ab"));
}

}  // namespace
