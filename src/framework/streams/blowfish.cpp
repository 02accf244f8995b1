// blowfish.cpp - the Blowfish block function in 8-bit cipher feedback, the
// only user of OpenSSL's (deprecated) low-level Blowfish calls.
#include <framework/streams/envelope.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <openssl/blowfish.h>
#include <openssl/crypto.h>

#include <cstring>

namespace vyn {

namespace {

void setupKey(BF_KEY& schedule, const std::string& key) {
    if (key.empty() || key.size() > 56) throw Exception("Blowfish: Key must be between 1 and 56 bytes long");
    BF_set_key(&schedule, static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(key.data()));
}

// Blocks are two 32-bit words, most significant byte first; BF_encrypt takes
// the words in host order.
void encryptBlock(const BF_KEY& schedule, const unsigned char in[8], unsigned char out[8]) {
    BF_LONG words[2];
    for (int w = 0; w < 2; ++w)
        words[w] = (static_cast<BF_LONG>(in[4 * w]) << 24) | (static_cast<BF_LONG>(in[4 * w + 1]) << 16) | (static_cast<BF_LONG>(in[4 * w + 2]) << 8) |
                   static_cast<BF_LONG>(in[4 * w + 3]);
    BF_encrypt(words, &schedule);
    for (int w = 0; w < 2; ++w)
        for (int b = 0; b < 4; ++b) out[4 * w + b] = static_cast<unsigned char>(words[w] >> (24 - 8 * b));
}

void cfb8(const std::string& key, char* data, std::int64_t count, bool encrypt) {
    BF_KEY schedule;
    setupKey(schedule, key);
    unsigned char shift[8] = {};  // the initial value: all zero
    for (std::int64_t i = 0; i < count; ++i) {
        unsigned char block[8];
        encryptBlock(schedule, shift, block);
        const auto in = static_cast<unsigned char>(data[i]);
        const auto out = static_cast<unsigned char>(in ^ block[0]);
        std::memmove(shift, shift + 1, 7);
        shift[7] = encrypt ? out : in;  // the register takes the ciphertext byte
        data[i] = static_cast<char>(out);
    }
    OPENSSL_cleanse(&schedule, sizeof schedule);
}

}  // namespace

void blowfishCfb8Encrypt(const std::string& key, char* data, std::int64_t count) { cfb8(key, data, count, true); }

void blowfishCfb8Decrypt(const std::string& key, char* data, std::int64_t count) { cfb8(key, data, count, false); }

void blowfishEncryptBlock(const std::string& key, const unsigned char in[8], unsigned char out[8]) {
    BF_KEY schedule;
    setupKey(schedule, key);
    encryptBlock(schedule, in, out);
}

}  // namespace vyn

#pragma GCC diagnostic pop
