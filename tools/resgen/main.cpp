// resgen: draws every image of the catalogue and writes the image resource file, or a contact
// sheet of the images for a person to look at.
//
//   resgen --catalogue catalogue.tsv --font NanumGothic.ttf --bold-font NanumGothicBold.ttf
//          --output "<device root>/My Storage/Program Files/Quenta/MobileOrivoIr"
//   resgen ... --contact-sheet sheet.png [--ids 100-300] [--columns 8]
//   resgen --catalogue catalogue.tsv --check
#include "Catalogue.h"
#include "ContactSheet.h"
#include "ImageEncoding.h"
#include "ImageRenderer.h"
#include "ResourceFileWriter.h"
#include "TextRenderer.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

namespace {

// Returns the exit code 1, so callers can report and leave in one statement.
int Fail(const std::string& message)
{
    std::cerr << "resgen: " << message << '\n';
    return 1;
}

int WriteResourceFile(const resgen::CCatalogue& catalogue, resgen::CImageRenderer& renderer,
                      const std::string& path)
{
    // On an early return the writer's destructor discards the temporary file, so a resource file
    // already at the path stays as it was until Finish replaces it.
    resgen::CResourceFileWriter writer;
    std::string error;
    if (!writer.Create(path, &error)) {
        return Fail(error);
    }
    for (const auto& row : catalogue.GetRows()) {
        const auto bytes = renderer.Encode(row, &error);
        // An empty result is how Encode reports failure. The whole run stops there, so no file
        // with missing images is put in place.
        if (bytes.empty()) {
            return Fail(error);
        }
        if (!writer.Add(row.id, bytes, &error)) {
            return Fail(error);
        }
    }
    if (!writer.Finish(&error)) {
        return Fail(error);
    }
    return 0;
}

int WriteContactSheet(const resgen::CCatalogue& catalogue, resgen::CImageRenderer& renderer,
                      const resgen::CTextRenderer& text, const std::string& path, resgen::SIdRange range,
                      int columns)
{
    std::string error;
    const resgen::CCanvas sheet = resgen::MakeContactSheet(catalogue, renderer, text, range, columns, &error);
    // Failure is told by the error text, not by the canvas, so the string must start out empty.
    if (!error.empty()) {
        return Fail(error);
    }
    const auto bytes = resgen::EncodePng(sheet, false);
    std::ofstream file(path, std::ios::binary);
    if (bytes.empty() || !file.write(reinterpret_cast<const char*>(bytes.data()),
                                     static_cast<std::streamsize>(bytes.size()))) {
        return Fail("cannot write " + path);
    }
    std::cout << "contact sheet: " << path << '\n';
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::map<std::string, std::string> options;
    // --check stands alone; other options take the next argument as their value, whatever it looks
    // like. A bare word, or an option at the end without a value, is refused. Given twice, an
    // option keeps its last value.
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--check") {
            options[name] = "1";
        } else if (name.starts_with("--") && i + 1 < argc) {
            options[name] = argv[++i];
        } else {
            return Fail("unexpected argument " + name);
        }
    }
    if (!options.contains("--catalogue")) {
        return Fail("usage: resgen --catalogue FILE [--check | --font FILE --bold-font FILE "
                    "(--output FILE | --contact-sheet FILE [--ids FIRST-LAST])]");
    }
    resgen::CCatalogue catalogue;
    std::string error;
    // IsComplete runs only after a successful Load, and both report through the same string.
    if (!catalogue.Load(options["--catalogue"], &error) || !catalogue.IsComplete(&error)) {
        return Fail(options["--catalogue"] + ": " + error);
    }
    // Checking ends before the fonts are opened, so it needs just the catalogue.
    if (options.contains("--check")) {
        return 0;
    }
    const resgen::CTextRenderer text(options["--font"], options["--bold-font"]);
    if (!text.IsReady()) {
        return Fail("cannot open the fonts " + options["--font"] + " and " + options["--bold-font"]);
    }
    resgen::CImageRenderer renderer(catalogue, text);
    // The contact sheet takes precedence: if --output is given as well, no resource file is
    // written.
    if (options.contains("--contact-sheet")) {
        // Without --ids the range keeps its default value.
        resgen::SIdRange range;
        if (options.contains("--ids") && !resgen::ParseIdRange(options["--ids"], &range)) {
            return Fail("--ids wants FIRST-LAST");
        }
        // atoi turns text without a leading number into 0, which the range check below refuses
        // along with values such as 41. Without the option there are 8 columns.
        const int columns = options.contains("--columns") ? std::atoi(options["--columns"].c_str()) : 8;
        if (columns < 1 || columns > 40) {
            return Fail("--columns wants 1 to 40");
        }
        return WriteContactSheet(catalogue, renderer, text, options["--contact-sheet"], range, columns);
    }
    if (!options.contains("--output")) {
        return Fail("--output or --contact-sheet is needed");
    }
    // The writer's result becomes the exit code: 0 once the file is in place, 1 after a reported
    // failure.
    return WriteResourceFile(catalogue, renderer, options["--output"]);
}
