// envelope_test.cpp - the encrypted envelope: cipher, mode and layout.
#include <framework/streams/envelope.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vyn {
namespace {

// Checks the envelope that TBlowfishSubStream writes and reads: a block cipher run in 8-bit
// cipher-feedback mode behind a 12-byte header. The header is five signature bytes, three zero
// bytes and the plain length as four little-endian bytes. The encrypt helper wraps the plain text
// in a memory stream, sets the key and returns the envelope bytes. The tests rebuild the feedback
// one byte at a time with blowfishEncryptBlock, check that keys are cut at 56 bytes, decrypt from
// the middle of a stream, and match each failure to its message.
std::string encrypt(const std::string& key, const std::string& plain) {
    TMemoryStream source(plain);
    TBlowfishSubStream env;
    env.SetKey(key);
    env.EncryptFrom(source);
    return env.bytes();
}

TEST(Blowfish, PublishedTestVector) {
    const unsigned char plain[8] = {0x42, 0x4C, 0x4F, 0x57, 0x46, 0x49, 0x53, 0x48};
    const unsigned char expected[8] = {0x32, 0x4E, 0xD0, 0xFE, 0xF4, 0x13, 0xA2, 0x03};
    unsigned char out[8];
    blowfishEncryptBlock("abcdefghijklmnopqrstuvwxyz", plain, out);
    EXPECT_EQ(std::vector<unsigned char>(out, out + 8), std::vector<unsigned char>(expected, expected + 8));
}

TEST(Envelope, EmptyPlainStreamIsJustTheHeader) {
    EXPECT_EQ(encrypt("k", ""), std::string("ACTIV\0\0\0\0\0\0\0", 12));
}

TEST(Envelope, HeaderLengthAndEightBitFeedback) {
    const std::string key = "key";
    const std::string plain = "Xabc";
    const std::string env = encrypt(key, plain);
    // Twelve header bytes plus one ciphertext byte for each plain byte, with no padding to the
    // 8-byte block.
    ASSERT_EQ(env.size(), 16u);
    EXPECT_EQ(env.substr(0, 8), std::string("ACTIV\0\0\0", 8));
    EXPECT_EQ(env.substr(8, 4), std::string("\4\0\0\0", 4));
    // Register starts at zero; each step shifts in the previous ciphertext byte.
    unsigned char reg[8] = {}, out[8];
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // The keystream byte is out[0], the first byte of the encrypted register.
        blowfishEncryptBlock(key, reg, out);
        const auto c = static_cast<unsigned char>(env[12 + i]);
        EXPECT_EQ(c, static_cast<unsigned char>(plain[i] ^ out[0])) << i;
        std::copy(reg + 1, reg + 8, reg);
        reg[7] = c;
    }
    // The first ciphertext byte depends only on the key and the first byte.
    EXPECT_EQ(encrypt(key, "Xzzzzz")[12], env[12]);
    EXPECT_NE(encrypt("kez", "X")[12], env[12]);
}

TEST(Envelope, DecryptRoundTripsAndKeepsOnly56KeyBytes) {
    const std::string plain(1000, 'p');
    const std::string longKey(60, 'k');
    const std::string env = encrypt(longKey, plain);
    // Key bytes past the 56th are ignored, so the 60-byte key gives the same envelope as its first
    // 56 bytes.
    EXPECT_EQ(env, encrypt(longKey.substr(0, 56), plain));
    TMemoryStream source(std::string("junk") + env);
    // Decryption starts at the source's current position, which skips the four junk bytes in
    // front.
    source.SetPosition(4);
    TBlowfishSubStream out;
    out.SetKey(longKey);
    out.DecryptFrom(source);
    EXPECT_EQ(out.bytes(), plain);
    // After decrypting, the output stream is rewound to position 0.
    EXPECT_EQ(out.Position(), 0);
    EXPECT_EQ(out.ByteAt(999), 'p');
}

TEST(Envelope, Failures) {
    struct Case {
        const char* name;
        std::function<void()> run;
        std::string message;
    };
    const std::string good = encrypt("k", "hello");
    const std::vector<Case> cases = {
        {"empty key", [] { encrypt("", "x"); }, "Blowfish: Key must be between 1 and 56 bytes long"},
        {"bad header",
         [] {
             TMemoryStream s(std::string("ACTIX\0\0\0\0\0\0\0", 12));
             TBlowfishSubStream b;
             b.SetKey("k");
             b.DecryptFrom(s);
         },
         "Invalid Signature in Encryption Stream"},
        {"short body",
         [&] {
             // One byte shorter than the length the header promises, so reading the body fails.
             TMemoryStream s(good.substr(0, good.size() - 1));
             TBlowfishSubStream b;
             b.SetKey("k");
             b.DecryptFrom(s);
         },
         "Stream read error"},
        {"short header",
         [] {
             // Only the five signature bytes, so reading the rest of the header fails first.
             TMemoryStream s("ACTIV");
             TBlowfishSubStream b;
             b.SetKey("k");
             b.DecryptFrom(s);
         },
         "Stream read error"},
    };
    for (const auto& c : cases) {
        try {
            c.run();
            ADD_FAILURE() << c.name;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.message) << c.name;
        }
    }
    // A wrong envelope is a silent abort.
    try {
        // cases[1] is the bad-header case; its exception is an EAbort whose class name is
        // ESignatureErr.
        cases[1].run();
    } catch (const EAbort& e) {
        EXPECT_STREQ(e.ClassName(), "ESignatureErr");
    }
}

}  // namespace
}  // namespace vyn
