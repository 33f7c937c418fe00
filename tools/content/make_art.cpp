// Makes the many textures that one source describes, and lists them in a file for the build.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/art/ball_painter.h"
#include "content/art/stencils.h"
#include "content/art/team_looks.h"
#include "content/svg_rasteriser.h"
#include "content/tool.h"

namespace dravelin::art {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// Puts `name` in front of whatever `work` complains of.
void Naming(const std::string& name, const std::function<void()>& work) {
    // Whatever type was thrown, a std::runtime_error comes out, with the name and the old message.
    try {
        work();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
    }
}

// Escapes each byte, so no character of the SVG can end the address or the attribute around it:
// "<" becomes "%3C". The bytes are unsigned because a negative one would be printed with a minus
// sign.
std::string DataAddress(std::string_view svg) {
    std::string address = "data:image/svg+xml,";
    for (const unsigned char byte : svg) fmt::format_to(back_inserter(address), "%{:02X}", byte);
    return address;
}

// Holds the stencils and folders for one run. The public Make methods read a source and end in
// Save, which writes the texture and notes its path; MakeFlags goes there directly, the others
// through the private Make.
class Studio {
public:
    Studio(const fs::path& stencilFolder, fs::path flagFolder, fs::path textureFolder)
        : flagFolder_(std::move(flagFolder)), textureFolder_(std::move(textureFolder)) {
        for (const auto& entry : fs::directory_iterator(stencilFolder)) {
            const fs::path& file = entry.path();
            if (file.extension() != ".xml") continue;
            Naming(file.string(), [&] { stencils_.Add(ReadSource(file)); });
        }
    }

    void MakeTeams(const fs::path& source) {
        const Json file = Json::parse(ReadSource(source));
        for (const Json& own : file.at("teams")) {
            // Each team starts from a fresh copy of the defaults. The update replaces top-level
            // keys whole, so a team with its own "kits" inherits none of the default ones.
            Json team = file.value("defaults", Json::object());
            team.update(own);
            const std::string id = team.at("id");
            Naming(id, [&] {
                Make("crests/" + id, CrestOf(team));
                // The index in the file name follows the order of KitsOf: 0 is home and 5 is
                // yellow.
                for (int index = 0; Values & kit : KitsOf(team)) {
                    kit.try_emplace("stencil", "kit");
                    Make(fmt::format("Characters/Textures/{}_{}", id, index++), kit);
                }
            });
        }
    }

    void MakePortraits(const fs::path& source) {
        for (const Json& character : Json::parse(ReadSource(source))) {
            const std::string id = character.at("id");
            const std::string name = "portraits/" + id;
            // Only characters whose sprite is the very texture made here are drawn; the others are
            // skipped without an error.
            if (character.value("sprite", "") != name) continue;
            Naming(id, [&] {
                Values look = character.at("look").get<Values>();
                // These assignments override entries of the same name in the look.
                look["stencil"] = "portrait";
                look["position"] = character.at("position");
                look["effect"] = character.value("effect", "None");
                Make(name, look);
            });
        }
    }

    void MakePictures(const fs::path& source) {
        const Json file = Json::parse(ReadSource(source));
        for (const auto& [name, values] : file.get<std::map<std::string, Values>>()) {
            Naming(name, [&] { Make(name, values); });
        }
    }

    void MakeFlags(const fs::path& folder) {
        constexpr int kWidth = 96, kHeight = 72, kCountryCodeLength = 2;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const fs::path& file = entry.path();
            const std::string code = file.stem().string();
            // Only files with a stem of two characters count, so "fr.svg" is taken and
            // "gb-eng.svg" is not.
            if (code.size() != kCountryCodeLength) continue;
            Naming(code,
                   [&] { Save("flags/" + code, RasteriseSvg(ReadSource(file), kWidth, kHeight)); });
        }
    }

    /// One path on each line.
    const std::string& FilesMade() const { return filesMade_; }

private:
    // Takes the values by copy, because the flag's entry is rewritten for the drawing.
    void Make(const std::string& name, Values values) {
        // Values with "panels" describe a ball, which is painted directly and needs no stencil.
        if (values.contains("panels")) {
            const auto paint = [&values](const char* key) { return ParsePaint(values[key]); };
            Save(name,
                 PaintBall(values["panels"], {paint("leather"), paint("main"), paint("trim")}));
            return;
        }
        if (const auto flag = values.find("flag"); flag != values.end()) {
            // The name of the flag gives way to the flag's whole picture, so the finished SVG
            // refers to no outside file.
            flag->second = DataAddress(ReadSource(flagFolder_ / (flag->second + ".svg")));
        }
        const std::string stencil = values["stencil"];
        Save(name, RasteriseSvg(stencils_.Draw(stencil, values)));
    }

    // The path is noted after the file is written, so a failed write that throws does not get into
    // the list.
    void Save(const std::string& name, const Raster& raster) {
        const fs::path file = textureFolder_ / (name + ".png");
        WritePng(file, raster);
        filesMade_ += file.string() + '\n';
    }

    Stencils stencils_;
    fs::path flagFolder_;
    fs::path textureFolder_;
    std::string filesMade_;
};

}  // namespace
}  // namespace dravelin::art

int main(int argc, char** argv) {
    using namespace dravelin;
    using art::Studio;
    const std::map<std::string_view, void (Studio::*)(const std::filesystem::path&)> kinds{
        {"teams", &Studio::MakeTeams},
        {"portraits", &Studio::MakePortraits},
        {"pictures", &Studio::MakePictures},
        {"flags", &Studio::MakeFlags}};
    // The count is tested first, so that argv[1] is looked up only when it exists.
    if (argc != 8 || !kinds.contains(argv[1])) {
        return FailWithUsage(
            "make-art teams|portraits|pictures|flags SOURCE FONT-FOLDER STENCIL-FOLDER FLAG-FOLDER "
            "TEXTURE-FOLDER LIST.txt");
    }
    return RunConversion(argv[2], [&] {
        UseOnlyFontsIn(argv[3]);
        Studio studio(argv[4], argv[5], argv[6]);
        (studio.*kinds.at(argv[1]))(argv[2]);
        // Written last: an error in any texture skips this line, and the list never names a
        // half-finished set.
        WriteOutput(argv[7], studio.FilesMade());
    });
}
