// encrypted_objects_test.cpp - persistent objects in encrypted envelopes.
#include <framework/persist/object_stream.h>
#include <framework/streams/envelope.h>

#include <gtest/gtest.h>

namespace vyn {
namespace {

class TSecret : public TYarvPersistent {
    VYN_CLASS(TSecret)
public:
    std::string FText;
    // The signature is exactly eight bytes, which the tests below find at the start of the signed
    // stream and of the decrypted blob.
    void GetSignature(TSignature& s) const override { s = makeSignature("SECRET01"); }
};
VYN_IMPLEMENT_CLASS(TSecret, TYarvPersistent) { b.field("Text", &TSecret::FText); }
// Registered during static initialization, before any test runs.
const bool registered = (RegisterClass(TSecret::StaticClass()), true);

TEST(EncryptedObjects, SignedStreamWithKeyKeepsSignatureInClearAndRoundTrips) {
    TSecret a;
    a.FText = "classified";
    TMemoryStream s;
    a.SaveToStreamSigned(s, "x");
    const std::string bytes = s.bytes();
    // The first 13 bytes are the eight-byte signature plus five fixed bytes, all in clear, while
    // the text itself appears nowhere in the stream.
    EXPECT_EQ(bytes.substr(0, 13), std::string("SECRET01ACTIV", 13));
    EXPECT_EQ(bytes.find("classified"), std::string::npos);
    s.SetPosition(0);
    TSecret b;
    b.LoadFromStreamSigned(s, "x");
    EXPECT_EQ(b.FText, "classified");
    // Without the key the envelope is parsed as an object block and fails.
    s.SetPosition(0);
    TSecret c;
    // With an empty key the reader raises EReadError.
    EXPECT_THROW(c.LoadFromStreamSigned(s, ""), EReadError);
    // With a wrong key the decrypted bytes are no object block.
    s.SetPosition(0);
    EXPECT_THROW(c.LoadFromStreamSigned(s, "y"), EStreamError);
    // Both failed loads leave c's text at its default.
    EXPECT_EQ(c.FText, "");
}

TEST(EncryptedObjects, BlobFieldPairEncryptsTheSignedForm) {
    TSecret a;
    a.FText = "in a blob";
    TBlobField field;
    // The blob starts with the same five fixed bytes that follow the signature in the signed
    // stream.
    a.SaveToBlobFieldEncrypted(field, "key");
    EXPECT_EQ(field.Value.substr(0, 5), "ACTIV");
    TSecret b;
    b.LoadFromBlobFieldEncrypted(field, "key");
    EXPECT_EQ(b.FText, "in a blob");
    TMemoryStream plain;
    TBlowfishSubStream env;
    // Decrypting the blob by hand with the same key gives the signed form, whose first eight bytes
    // are the signature.
    TMemoryStream src(field.Value);
    env.SetKey("key");
    env.DecryptFrom(src);
    EXPECT_EQ(env.bytes().substr(0, 8), "SECRET01");
}

}  // namespace
}  // namespace vyn
