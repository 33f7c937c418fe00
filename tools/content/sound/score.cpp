/*
 * Reads the text form of pitches and scores. ParseScore cuts its text into words at white space,
 * hands lengths and pitches to ParseNumberOrNote, and keeps a running beat at which the next word
 * starts.
 */
#include "content/sound/score.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace dravelin::sound {

float ParseNumberOrNote(std::string_view text) {
    // The index of a letter is its semitone above C, with a space for each black key. "Bb2" gives
    // 11 - 1 = 10, hence 16.35 * 2^(2 + 10/12), about 116.5 Hz.
    constexpr std::string_view kSemitones = "C D EF G A B";
    constexpr float kHertzOfC0 = 16.351598f;

    std::string_view digits = text;
    const std::size_t letter = text.empty() ? kSemitones.npos : kSemitones.find(text[0]);
    const bool isNote = letter != kSemitones.npos && text[0] != ' ';
    float semitone = 0;
    if (isNote) {
        digits.remove_prefix(1);
        const int accidental = digits.starts_with('#') - digits.starts_with('b');
        if (accidental != 0) digits.remove_prefix(1);
        semitone = static_cast<float>(letter) + accidental;
    }
    float number = 0;
    const char* end = digits.data() + digits.size();
    const auto parsed = std::from_chars(digits.data(), end, number);
    // The whole text must be used up, so "12x" is refused.
    if (parsed.ec != std::errc() || parsed.ptr != end) {
        throw std::runtime_error("\"" + std::string(text) + "\" is neither a number nor a note");
    }
    return isNote ? kHertzOfC0 * std::exp2(number + semitone / 12) : number;
}

Score ParseScore(const std::string& text) {
    Score score;
    float length = 1;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        if (const std::size_t colon = word.find(':'); colon != word.npos) {
            length = ParseNumberOrNote(word.substr(colon + 1));
            if (!(length > 0)) throw std::runtime_error("\"" + word + "\" has no length");
            word.resize(colon);
        }
        std::istringstream chord(word);
        for (std::string name; word != "-" && std::getline(chord, name, '+');) {
            score.notes.push_back({score.beats, length});
            if (name != "x") score.notes.back().hertz = ParseNumberOrNote(name);
        }
        // Beats move on once for each word, so the notes of a chord share a start and a rest still
        // takes time: "C4:0.5 E4 -" starts E4 at 0.5 and ends at 1.5.
        score.beats += length;
    }
    return score;
}

}  // namespace dravelin::sound
