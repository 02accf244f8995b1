// envelope.h - the encrypted stream envelope: "ACTIV", 3 reserved bytes, the
// plain length, then the bytes encrypted with Blowfish in 8-bit cipher feedback.
#pragma once

#include <cstdint>
#include <string>

#include <framework/base/exceptions.h>
#include <framework/streams/stream.h>

namespace vyn {

/// A wrong envelope; derives from the silent abort, which nobody is shown.
VYN_EXCEPTION(ESignatureErr, EAbort);

/// A memory stream holding either an envelope or the plain bytes.
class TBlowfishSubStream : public TMemoryStream {
public:
    /// Keeps the first 56 bytes of `key`.
    void SetKey(const std::string& key);
    const std::string& Key() const { return key_; }

    /// The byte at `index` of this stream's memory.
    virtual std::uint8_t ByteAt(std::int64_t index) const;
    /// This stream becomes the envelope of the source's bytes (from its position).
    virtual void EncryptFrom(TStream& source);
    /// Reads one envelope from the source's position; this stream becomes the
    /// plain bytes, positioned at 0. ESignatureErr "Invalid Signature in
    /// Encryption Stream" for a header that does not start with "ACTIV".
    virtual void DecryptFrom(TStream& source);

private:
    std::string key_;
};

/// Size of the envelope header.
constexpr int kEnvelopeHeaderSize = 12;

/// Encrypts / decrypts `count` bytes in place with 8-bit cipher feedback under
/// `key` (zero initial register). Raises "Blowfish: Key must be between 1 and 56
/// bytes long" for an empty or longer key.
void blowfishCfb8Encrypt(const std::string& key, char* data, std::int64_t count);
void blowfishCfb8Decrypt(const std::string& key, char* data, std::int64_t count);
/// One raw Blowfish block (8 bytes, big-endian words) under `key`, for checks.
void blowfishEncryptBlock(const std::string& key, const unsigned char in[8], unsigned char out[8]);

}  // namespace vyn
