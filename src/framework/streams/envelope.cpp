// envelope.cpp - TBlowfishSubStream: building and opening encrypted envelopes.
#include <framework/streams/envelope.h>

#include <cstring>

#include <framework/base/format.h>

namespace vyn {

namespace {
constexpr char kMagic[5] = {'A', 'C', 'T', 'I', 'V'};
}

// Keeps at most 56 bytes, the longest key the Blowfish setup accepts; an empty key is still
// refused when encryption or decryption starts.
void TBlowfishSubStream::SetKey(const std::string& key) { key_ = key.substr(0, 56); }

std::uint8_t TBlowfishSubStream::ByteAt(std::int64_t index) const {
    if (index < 0 || index >= const_cast<TBlowfishSubStream*>(this)->Size())
        throw EListError(Format("List index out of bounds (%d)", {index}));
    return static_cast<std::uint8_t>(Memory()[index]);
}

// Encrypts what remains of source from its current position. The header holds the five magic
// bytes, three zero bytes and the byte count little-endian at offsets 8 to 11, so 300 bytes are
// recorded as 2C 01 00 00.
void TBlowfishSubStream::EncryptFrom(TStream& source) {
    const std::int64_t n = source.Size() - source.Position();
    if (n > INT32_MAX) throw EWriteError("Stream write error");
    SetSize(0);
    SetSize(n + kEnvelopeHeaderSize);
    char* memory = Memory();
    std::memcpy(memory, kMagic, 5);
    std::memset(memory + 5, 0, 3);
    const auto count = static_cast<std::uint32_t>(n);
    for (int i = 0; i < 4; ++i) memory[8 + i] = static_cast<char>((count >> (8 * i)) & 0xFF);
    if (n > 0) source.ReadBuffer(memory + kEnvelopeHeaderSize, n);
    blowfishCfb8Encrypt(key_, memory + kEnvelopeHeaderSize, n);
    SetPosition(0);
}

void TBlowfishSubStream::DecryptFrom(TStream& source) {
    unsigned char header[kEnvelopeHeaderSize];
    source.ReadBuffer(header, kEnvelopeHeaderSize);
    if (std::memcmp(header, kMagic, 5) != 0) throw ESignatureErr("Invalid Signature in Encryption Stream");
    std::uint32_t raw = 0;
    for (int i = 0; i < 4; ++i) raw |= std::uint32_t(header[8 + i]) << (8 * i);
    // Reading the count as signed turns any value of 2^31 or more into a negative count, which the
    // next check rejects.
    const auto n = static_cast<std::int32_t>(raw);
    // A negative or overlong count cannot be satisfied by the source.
    if (n < 0 || n > source.Size() - source.Position()) throw EReadError("Stream read error");
    SetSize(0);
    SetSize(n);
    if (n > 0) source.ReadBuffer(Memory(), n);
    blowfishCfb8Decrypt(key_, Memory(), n);
    // Rewinds so the caller reads the plaintext from the start.
    SetPosition(0);
}

}  // namespace vyn
