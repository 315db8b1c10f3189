// ravelund-pack: makes signing keys, and packs source folders for a static file server.

#include <iostream>

#include <CLI/CLI.hpp>

#include "base/Files.h"
#include "base/Format.h"
#include "pack/Packer.h"

namespace {

using Platform::Packages::Layout;

void Build(const Packer::Options& options, const std::filesystem::path& keyFile) {
    // Read before anything is packed, so a missing or broken key leaves the output folder
    // untouched.
    const auto key = Platform::Crypto::PrivateKey::FromPem(Base::ReadTextFile(keyFile));
    const auto [manifest, warnings] = Packer::Build(options, key);
    // Warnings go to the error stream, which keeps the summary on standard output apart from them.
    for (const auto& warning : warnings) std::cerr << "ravelund-pack: warning: " << warning << '\n';
    std::cout << Base::Format("Packed {0} {1}: {2} assets in {3} bundles.\n", manifest.packageName, manifest.version,
                              manifest.assets.size(), manifest.bundles.size());
}

// Only registers the options. Values arrive when main parses, so options and keyFile must outlive
// this call.
void AddBuildOptions(CLI::App& build, Packer::Options& options, std::filesystem::path& keyFile) {
    // Static because the layout callback uses it during parsing, after this function has returned.
    // The membership check runs before the callback, so the lookup there finds its name.
    static const std::map<std::string, Layout> layouts{
        {"plain", Layout::Plain}, {"scrambled", Layout::Scrambled}, {"offset", Layout::Offset}};
    build.add_option("--source", options.sources, "A folder whose sub-folders are bundles; may be repeated")
        ->required()
        ->type_name("DIR");
    build.add_option("--version", options.version, "The package's version, such as 1.0.0.2")->required();
    build.add_option("--key", keyFile, "The private key that signs the manifest")->required()->type_name("FILE");
    build.add_option("--out", options.out, "The folder that a host URL points at")->required()->type_name("DIR");
    build.add_option("--package", options.packageName, "The package's name")->capture_default_str();
    build
        .add_option_function<std::string>(
            "--layout", [&](const std::string& name) { options.layout = layouts.at(name); },
            "How bundles are stored; plain by default")
        ->check(CLI::IsMember(layouts));
    // Read as an int so that the range is checked before the value is narrowed: 256 would
    // otherwise turn into 0.
    build
        .add_option_function<int>(
            "--scramble-key", [&](int key) { options.scrambleKey = static_cast<std::uint8_t>(key); },
            "For the scrambled layout; the client's scrambleKey setting")
        ->check(CLI::Range(1, 255));
    auto* builtin = build.add_option("--builtin", options.builtin, "A content folder that gets the built-in set");
    // Tags without a built-in folder are refused. Setting the type name returns the same option,
    // which is then passed on as the one needed.
    build.add_option("--builtin-tag", options.builtinTags, "Builds in only these bundles; may be repeated")
        ->needs(builtin->type_name("DIR"));
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("Packs and signs content for the Ravelund client.", "ravelund-pack");
    // Exactly one command is required, so when keygen was not given, it was build.
    app.require_subcommand(1);

    std::filesystem::path keyFolder;
    auto* keygen = app.add_subcommand("keygen", "Writes private.pem and public.pem");
    keygen->add_option("--out", keyFolder, "The folder for the keys")->required()->type_name("DIR");

    Packer::Options options;
    std::filesystem::path keyFile;
    AddBuildOptions(*app.add_subcommand("build", "Packs one version of a package"), options, keyFile);

    // On bad arguments or a request for help this macro returns from main, and nothing below it
    // runs.
    CLI11_PARSE(app, argc, argv);
    if (keygen->parsed()) {
        Packer::GenerateKeys(keyFolder);
    } else {
        Build(options, keyFile);
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "ravelund-pack: " << error.what() << '\n';
    return 1;
}
