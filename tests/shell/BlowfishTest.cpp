/*
 * Checks the Blowfish functions against published vectors for single blocks, key lengths and
 * chaining, and then against one another. Most tests turn hexadecimal text into bytes, key a
 * context through a small wrapper, run a whole buffer in one mode and compare the result as text
 * or bytes. The chaining modes are also rebuilt by hand from the single-block functions, which
 * ties the two levels of the interface together. The last tests fix the behaviour at the edges:
 * work in place, a remainder shorter than a block, an unknown mode and inputs with no whole block.
 */
#include "shell/Blowfish.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

// Takes two digits per byte, so "4EF9" gives 0x4E, 0xF9. The bound i + 1 < size drops an odd last
// digit and makes an empty string give an empty vector. A pair that doesn't start with a
// hexadecimal digit makes std::stoul throw, which fails the test.
Bytes FromHex(const std::string& hex)
{
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<BYTE>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// Writes the high half of the byte first, in capitals. The expected strings are compared as text,
// so they must be in capitals too.
std::string ToHex(const Bytes& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (BYTE byte : bytes) {
        hex.push_back(digits[byte >> 4]);
        hex.push_back(digits[byte & 0x0F]);
    }
    return hex;
}

const DWORD ZERO_VECTOR[2] = {0, 0};

// Holds one keyed context for a test. The context is open to the tests because some call the block
// functions on it directly. Encrypt and Decrypt are const and pass it as a pointer to const, so
// one object can serve several calls in different modes.
struct Keyed
{
    BlowfishContext context;

    explicit Keyed(const Bytes& key, const DWORD* initialVector = ZERO_VECTOR)
    {
        BlowfishSetKey(&context, key.data(), static_cast<int>(key.size()), initialVector);
    }

    Bytes Encrypt(const Bytes& input, int mode) const
    {
        // The output is as long as the input and starts as zeros, so a tail shorter than 8 bytes
        // comes back as zeros, not as a copy of the input. Tests that look at the tail call
        // BlowfishEncrypt with their own buffer.
        Bytes output(input.size(), 0);
        // EXPECT and not ASSERT, because the ASSERT macros need a function that returns void.
        // After a failure the buffer is still returned and the caller's comparison runs as well.
        EXPECT_TRUE(
            BlowfishEncrypt(&context, input.data(), output.data(), static_cast<DWORD>(input.size()), mode));
        return output;
    }

    Bytes Decrypt(const Bytes& input, int mode) const
    {
        Bytes output(input.size(), 0);
        EXPECT_TRUE(
            BlowfishDecrypt(&context, input.data(), output.data(), static_cast<DWORD>(input.size()), mode));
        return output;
    }
};

struct Vector
{
    const char* key;
    const char* plain;
    const char* cipher;
};

// Eric Young's table of single blocks under 8-byte keys.
const Vector ECB_VECTORS[] = {
    {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
    {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
    {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
    {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
    {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
    {"1111111111111111", "0123456789ABCDEF", "7D0CC630AFDA1EC7"},
    {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
    {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
    {"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
    {"0131D9619DC1376E", "5CD54CA83DEF57DA", "B1B8CC0B250F09A0"},
    {"07A1133E4A0B2686", "0248D43806F67172", "1730E5778BEA1DA4"},
    {"3849674C2602319E", "51454B582DDF440A", "A25E7856CF2651EB"},
    {"04B915BA43FEB5B6", "42FD443059577FA2", "353882B109CE8F1A"},
    {"0113B970FD34F2CE", "059B5E0851CF143A", "48F4D0884C379918"},
    {"0170F175468FB5E6", "0756D8E0774761D2", "432193B78951FC98"},
    {"43297FAD38E373FE", "762514B829BF486A", "13F04154D69D1AE5"},
    {"07A7137045DA2A16", "3BDD119049372802", "2EEDDA93FFD39C79"},
    {"04689104C2FD3B2F", "26955F6835AF609A", "D887E0393C2DA6E3"},
    {"37D06BB516CB7546", "164D5E404F275232", "5F99D04F5B163969"},
    {"1F08260D1AC2465E", "6B056E18759F5CCA", "4A057A3B24D3977B"},
    {"584023641ABA6176", "004BD6EF09176062", "452031C1E4FADA8E"},
    {"025816164629B007", "480D39006EE762F2", "7555AE39F59B87BD"},
    {"49793EBC79B3258F", "437540C8698F3CFA", "53C55F9CB49FC019"},
    {"4FB05E1515AB73A7", "072D43A077075292", "7A8E7BFA937E89A3"},
    {"49E95D6D4CA229BF", "02FE55778117F12A", "CF9C5D7A4986ADB5"},
    {"018310DC409B26D6", "1D9D5C5018F728C2", "D1ABB290658BC778"},
    {"1C587F1C13924FEF", "305532286D6F295A", "55CB3774D13EF201"},
    {"0101010101010101", "0123456789ABCDEF", "FA34EC4847B268B2"},
    {"1F1F1F1F0E0E0E0E", "0123456789ABCDEF", "A790795108EA3CAE"},
    {"E0FEE0FEF1FEF1FE", "0123456789ABCDEF", "C39E072D9FAC631D"},
    {"0000000000000000", "FFFFFFFFFFFFFFFF", "014933E0CDAFF6E4"},
    {"FFFFFFFFFFFFFFFF", "0000000000000000", "F21E9A77B71C49BC"},
    {"0123456789ABCDEF", "0000000000000000", "245946885754369A"},
    {"FEDCBA9876543210", "FFFFFFFFFFFFFFFF", "6B5C5A9C5D9E0A5A"},
};

TEST(Blowfish, PublishedEcbVectors)
{
    for (const auto& item : ECB_VECTORS) {
        Keyed cipher(FromHex(item.key));
        EXPECT_EQ(item.cipher, ToHex(cipher.Encrypt(FromHex(item.plain), BLOWFISH_ECB)))
            << "key " << item.key;
        // Decryption starts from the published cipher text, not from the result above, so two
        // errors that cancel each other out can't pass.
        EXPECT_EQ(item.plain, ToHex(cipher.Decrypt(FromHex(item.cipher), BLOWFISH_ECB)))
            << "key " << item.key;
    }
}

TEST(Blowfish, BlockFunctionsMatchTheVectors)
{
    for (const auto& item : ECB_VECTORS) {
        Keyed cipher(FromHex(item.key));
        DWORD block[2];
        // The temporary vector from FromHex lives until the end of this statement, long enough for
        // the load; its data pointer must not be kept for later.
        BlowfishLoadBlock(FromHex(item.plain).data(), block);
        BlowfishEncryptBlock(&cipher.context, block);
        Bytes out(8, 0);
        BlowfishStoreBlock(block, out.data());
        EXPECT_EQ(item.cipher, ToHex(out)) << "key " << item.key;
        // The block functions work in place: block holds the cipher text from the encryption
        // above, and this call turns it back into the plain text.
        BlowfishDecryptBlock(&cipher.context, block);
        BlowfishStoreBlock(block, out.data());
        EXPECT_EQ(item.plain, ToHex(out)) << "key " << item.key;
    }
}

// Eric Young's table for keys of 1 to 24 bytes: the first n bytes of one key, one plain block.
TEST(Blowfish, PublishedVariableKeyLengthVectors)
{
    const Bytes key = FromHex("F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677");
    const Bytes plain = FromHex("FEDCBA9876543210");
    const char* ciphers[] = {
        "F9AD597C49DB005E", "E91D21C1D961A6D6", "E9C2B70A1BC65CF3", "BE1E639408640F05", "B39E44481BDB1E6E",
        "9457AA83B1928C0D", "8BB77032F960629D", "E87A244E2CC85E82", "15750E7A4F4EC577", "122BA70B3AB64AE0",
        "3A833C9AFFC537F6", "9409DA87A90F6BF2", "884F80625060B8B4", "1F85031C19E11968", "79D9373A714CA34F",
        "93142887EE3BE15C", "03429E838CE2D14B", "A4299E27469FF67B", "AFD5AED1C1BC96A8", "10851C0E3858DA9F",
        "E6F51ED79B9DB21F", "64A6E14AFD36B46F", "80C7D7D45A5479AD", "05044B62FA52D080",
    };
    for (std::size_t length = 1; length <= key.size(); ++length) {
        // Entry length - 1 belongs to this key: length 3 takes the bytes F0 E1 D2 and expects
        // E9C2B70A1BC65CF3.
        Keyed cipher(Bytes(key.begin(), key.begin() + static_cast<std::ptrdiff_t>(length)));
        EXPECT_EQ(ciphers[length - 1], ToHex(cipher.Encrypt(plain, BLOWFISH_ECB))) << length << "-byte key";
    }
}

TEST(Blowfish, KeyBytesBeyondFiftySixAreNotUsed)
{
    Bytes key;
    for (int i = 0; i < 60; ++i) {
        // The factor 37 is odd, so the 60 bytes all differ modulo 256; for i = 7, 270 is cut to
        // 14. A repeated byte could hide which part of the key is used.
        key.push_back(static_cast<BYTE>(i * 37 + 11));
    }
    const Bytes plain = FromHex("0123456789ABCDEF");
    Bytes first56(key.begin(), key.begin() + 56);
    Bytes first55(key.begin(), key.begin() + 55);
    Bytes all = Keyed(key).Encrypt(plain, BLOWFISH_ECB);
    EXPECT_EQ(Keyed(first56).Encrypt(plain, BLOWFISH_ECB), all);
    // Shows that byte 56 still counts. Without this check, a limit below 56 would pass the
    // comparison above.
    EXPECT_NE(Keyed(first55).Encrypt(plain, BLOWFISH_ECB), all);
}

// The published chaining data: "7654321 Now is the time for " and its terminating zero, 29 bytes.
const Bytes CHAIN_KEY = FromHex("0123456789ABCDEFF0E1D2C3B4A59687");
// The length is three blocks of 8 and 5 bytes more, so the tests either pad it to 32 or compare
// only the first 24.
const Bytes CHAIN_PLAIN = FromHex("37363534333231204E6F77206973207468652074696D6520666F722000");

// The array is static, so the pointer stays valid after the return. All callers share it, and each
// call loads the same two words again, 0xFEDCBA98 and 0x76543210.
DWORD* ChainVector()
{
    static DWORD vector[2];
    BlowfishLoadBlock(FromHex("FEDCBA9876543210").data(), vector);
    return vector;
}

TEST(Blowfish, PublishedCbcVector)
{
    Keyed cipher(CHAIN_KEY, ChainVector());
    Bytes padded = CHAIN_PLAIN;
    // Zeros fill the fourth block. With 29 bytes the last 5 would not be encrypted, and the
    // expected text covers 32.
    padded.resize(32, 0);
    const std::string expected = "6B77B4D63006DEE605B156E27403979358DEB9E7154616D959F1652BD5FF92CC";
    EXPECT_EQ(expected, ToHex(cipher.Encrypt(padded, BLOWFISH_CBC)));
    EXPECT_EQ(padded, cipher.Decrypt(FromHex(expected), BLOWFISH_CBC));
}

TEST(Blowfish, PublishedCfb64VectorOnWholeBlocks)
{
    Keyed cipher(CHAIN_KEY, ChainVector());
    // The published stream covers 29 bytes; only the three whole blocks are processed.
    Bytes output(CHAIN_PLAIN.size(), 0xAA);
    ASSERT_TRUE(BlowfishEncrypt(&cipher.context, CHAIN_PLAIN.data(), output.data(),
                                static_cast<DWORD>(CHAIN_PLAIN.size()), BLOWFISH_CFB));
    // The five AA bytes at the end are the filling from above: the call succeeds but leaves bytes
    // 24 to 28 of the output alone.
    EXPECT_EQ("E73214A2822139CAF26ECF6D2EB9E76E3DA3DE04D1517200AAAAAAAAAA", ToHex(output));

    Bytes whole(CHAIN_PLAIN.begin(), CHAIN_PLAIN.begin() + 24);
    EXPECT_EQ(whole,
              cipher.Decrypt(FromHex("E73214A2822139CAF26ECF6D2EB9E76E3DA3DE04D1517200"), BLOWFISH_CFB));
}

// With the zero vector of the settings file, the chaining modes built from the ECB primitive.
TEST(Blowfish, ChainingFromZeroFollowsTheBlockPrimitive)
{
    Keyed cipher(CHAIN_KEY);
    Bytes plain(CHAIN_PLAIN.begin(), CHAIN_PLAIN.begin() + 24);

    Bytes cbc(24, 0);
    Bytes cfb(24, 0);
    DWORD cbcChain[2] = {0, 0};
    DWORD cfbChain[2] = {0, 0};
    for (int offset = 0; offset < 24; offset += 8) {
        DWORD block[2];
        BlowfishLoadBlock(plain.data() + offset, block);
        // CBC mixes the plain block with the chain before encryption, and the cipher block becomes
        // the next chain.
        DWORD cbcBlock[2] = {block[0] ^ cbcChain[0], block[1] ^ cbcChain[1]};
        BlowfishEncryptBlock(&cipher.context, cbcBlock);
        BlowfishStoreBlock(cbcBlock, cbc.data() + offset);
        std::memcpy(cbcChain, cbcBlock, sizeof(cbcChain));

        // CFB encrypts the chain itself and mixes the result with the plain block. The chain is
        // overwritten here, so the copy below must replace it with the cipher block; otherwise the
        // next step would encrypt the key stream again.
        BlowfishEncryptBlock(&cipher.context, cfbChain);
        DWORD cfbBlock[2] = {block[0] ^ cfbChain[0], block[1] ^ cfbChain[1]};
        BlowfishStoreBlock(cfbBlock, cfb.data() + offset);
        std::memcpy(cfbChain, cfbBlock, sizeof(cfbChain));
    }
    // The first CBC block is the plain ECB block, as the chaining starts from zero.
    EXPECT_EQ(Bytes(cbc.begin(), cbc.begin() + 8),
              cipher.Encrypt(Bytes(plain.begin(), plain.begin() + 8), BLOWFISH_ECB));

    EXPECT_EQ(cbc, cipher.Encrypt(plain, BLOWFISH_CBC));
    EXPECT_EQ(cfb, cipher.Encrypt(plain, BLOWFISH_CFB));
    // Every call chains from scratch: a second call gives the same blocks.
    EXPECT_EQ(cbc, cipher.Encrypt(plain, BLOWFISH_CBC));
    EXPECT_EQ(cfb, cipher.Encrypt(plain, BLOWFISH_CFB));
    EXPECT_EQ(plain, cipher.Decrypt(cbc, BLOWFISH_CBC));
    EXPECT_EQ(plain, cipher.Decrypt(cfb, BLOWFISH_CFB));
}

// Both fields are read after the key setup, so the setup must leave the vector's two words in each
// of them unchanged.
TEST(Blowfish, SetKeyKeepsTheInitialVector)
{
    Keyed cipher(CHAIN_KEY, ChainVector());
    EXPECT_EQ(0xFEDCBA98u, cipher.context.initialVector[0]);
    EXPECT_EQ(0x76543210u, cipher.context.initialVector[1]);
    EXPECT_EQ(0xFEDCBA98u, cipher.context.chainingStart[0]);
    EXPECT_EQ(0x76543210u, cipher.context.chainingStart[1]);
}

// The first byte is the highest of its word: 01 23 45 67 loads as 0x01234567. A plain memory copy
// on a little-endian machine would give 0x67452301.
TEST(Blowfish, BlocksAreBigEndianWordPairs)
{
    const Bytes bytes = FromHex("0123456789ABCDEF");
    DWORD block[2];
    BlowfishLoadBlock(bytes.data(), block);
    EXPECT_EQ(0x01234567u, block[0]);
    EXPECT_EQ(0x89ABCDEFu, block[1]);
    Bytes out(8, 0);
    BlowfishStoreBlock(block, out.data());
    EXPECT_EQ(bytes, out);
}

// The 45 bytes are five whole blocks and a remainder of 5. Input and output are the same buffer,
// so in the chaining modes decryption must keep each cipher block before overwriting it, as the
// next block needs it.
TEST(Blowfish, InPlaceRoundTripInEveryModeLeavesTheRemainder)
{
    Keyed cipher(FromHex("0123456789ABCDEF"));
    Bytes original(45);
    for (std::size_t i = 0; i < original.size(); ++i) {
        original[i] = static_cast<BYTE>(i * 13 + 5);
    }
    for (int mode : {BLOWFISH_ECB, BLOWFISH_CBC, BLOWFISH_CFB}) {
        Bytes data = original;
        auto count = static_cast<DWORD>(data.size());
        ASSERT_TRUE(BlowfishEncrypt(&cipher.context, data.data(), data.data(), count, mode));
        EXPECT_NE(Bytes(original.begin(), original.begin() + 40), Bytes(data.begin(), data.begin() + 40));
        EXPECT_EQ(Bytes(original.begin() + 40, original.end()), Bytes(data.begin() + 40, data.end())) << mode;
        Bytes expected = cipher.Encrypt(Bytes(original.begin(), original.begin() + 40), mode);
        EXPECT_EQ(expected, Bytes(data.begin(), data.begin() + 40)) << mode;
        ASSERT_TRUE(BlowfishDecrypt(&cipher.context, data.data(), data.data(), count, mode));
        // Compares all 45 bytes, so the remainder must have survived both calls.
        EXPECT_EQ(original, data) << "mode " << mode;
    }
}

// The 16 bytes are two whole blocks, so only the mode can be the reason for the refusal. The 0x22
// filling would show any byte written before it.
TEST(Blowfish, UnknownModeWritesNothing)
{
    Keyed cipher(FromHex("0123456789ABCDEF"));
    Bytes input(16, 0x11);
    Bytes output(16, 0x22);
    EXPECT_FALSE(BlowfishEncrypt(&cipher.context, input.data(), output.data(), 16, 3));
    EXPECT_FALSE(BlowfishDecrypt(&cipher.context, input.data(), output.data(), 16, -1));
    EXPECT_EQ(Bytes(16, 0x22), output);
}

// Unlike an unknown mode, a count below one block is a success with nothing to do, both for 7
// bytes and for 0.
TEST(Blowfish, ShortInputsWriteNothing)
{
    Keyed cipher(FromHex("0123456789ABCDEF"));
    Bytes input(7, 0x11);
    Bytes output(7, 0x22);
    for (int mode : {BLOWFISH_ECB, BLOWFISH_CBC, BLOWFISH_CFB}) {
        EXPECT_TRUE(BlowfishEncrypt(&cipher.context, input.data(), output.data(), 7, mode));
        EXPECT_TRUE(BlowfishDecrypt(&cipher.context, input.data(), output.data(), 0, mode));
    }
    EXPECT_EQ(Bytes(7, 0x22), output);
}

} // namespace
