#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Both functions throw `std::runtime_error` for text that they cannot read.
namespace dravelin::sound {

/// "0.25" as it stands; "A4", "C#5" or "Bb2" in hertz.
float ParseNumberOrNote(std::string_view text);

struct Score {
    struct Note {
        /// In beats.
        float start;
        float length;
        /// None for a plain hit.
        std::optional<float> hertz;
    };
    std::vector<Note> notes;
    float beats = 0;
};

/// Reads words such as "C4:0.5 E4 - C4+G4:2 | x". A word is a note, a chord, a rest (-) or a hit
/// (x). Its length in beats holds until another is given. Bar lines only help the reader.
Score ParseScore(const std::string& text);

}  // namespace dravelin::sound
