// stream_commands.cpp - `vyn stream dump` and `vyn envelope encrypt|decrypt`.
#include <cli/commands.h>

#include <framework/base/cp1252.h>
#include <framework/base/paths.h>
#include <cli/stream_dump.h>
#include <framework/persist/stream_tokenizer.h>
#include <framework/streams/envelope.h>
#include <framework/streams/stream.h>

#include <iostream>
#include <memory>

namespace vyn::cli {

namespace {

struct EnvelopeOptions {
    std::string key, in, out;
};

// Reads all of IN into memory, sets the key on the Blowfish sub-stream before encrypting or
// decrypting it, and saves the result to OUT.
void runEnvelope(const EnvelopeOptions& o, bool encrypt) {
    TMemoryStream source(readFileBytes(o.in));
    TBlowfishSubStream result;
    result.SetKey(utf8ToCp1252(o.key));  // keys are 8-bit text like everything in the files
    if (encrypt) result.EncryptFrom(source);
    else result.DecryptFrom(source);
    result.SaveToFile(o.out);
}

}  // namespace

void addStreamCommands(CLI::App& app, CliContext& ctx) {
    (void)ctx;
    auto* stream = app.add_subcommand("stream", "Object-stream files");
    stream->require_subcommand(1);
    auto dumpFile = std::make_shared<std::string>();
    auto* dump = stream->add_subcommand("dump", "Decode any object-stream file into JSON");
    dump->add_option("FILE", *dumpFile, "The file")->required();
    // The whole file is decoded before anything is printed, so a failing file prints no partial
    // JSON.
    dump->callback([dumpFile] {
        nlohmann::ordered_json j;
        try {
            j = dumpObjectStream(readFileBytes(*dumpFile));
        } catch (EStreamError& e) {
            // Stream errors are passed with the file name to nameStreamFile and rethrown; other
            // exceptions pass unchanged.
            nameStreamFile(e, *dumpFile);
            throw;
        }
        std::cout << j.dump(2) << "\n";
    });

    auto* envelope = app.add_subcommand("envelope", "Encrypted stream envelopes");
    envelope->require_subcommand(1);
    // Two subcommands, encrypt and decrypt, each with its own options object captured together
    // with its mode.
    for (bool encrypt : {true, false}) {
        auto opts = std::make_shared<EnvelopeOptions>();
        auto* cmd = envelope->add_subcommand(encrypt ? "encrypt" : "decrypt",
                                             encrypt ? "Write the envelope of IN's bytes to OUT"
                                                     : "Write the plain bytes of IN's envelope to OUT");
        cmd->add_option("--key", opts->key, "Key, 1 to 56 bytes")->required();
        cmd->add_option("IN", opts->in, "Input file")->required();
        cmd->add_option("OUT", opts->out, "Output file")->required();
        cmd->callback([opts, encrypt] { runEnvelope(*opts, encrypt); });
    }
}

}  // namespace vyn::cli
