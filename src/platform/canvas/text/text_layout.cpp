/*
 * Breaks text into lines and works out where its characters stand. A `Block` does the breaking for
 * one font size as it is built, after which it can be measured, tested against a box or placed.
 * `LayOutText` tries the full size first, searches for a smaller one if the style allows it, and
 * places the result. The lines of a block are views into the caller's characters, which must
 * therefore outlive it.
 */
#include "platform/canvas/text/text_layout.h"

#include <limits>

namespace dravelin {
namespace {

using Characters = std::span<const TextCharacter>;

constexpr char32_t kEllipsis = U'…';
constexpr float kUnbounded = std::numeric_limits<float>::infinity();
/// In canvas units. A rectangle made for a text's preferred size must hold it despite rounding.
constexpr float kSlack = 0.05f;
/// Halvings of the room in which a balanced paragraph looks for its narrowest width.
constexpr int kBalanceSteps = 10;

// Widths here are shares of the font size, like the font's own measures.

float AdvanceAt(Font& font, Characters line, std::size_t i) {
    // The last character is asked with 0, so a line's width does not depend on what was broken off
    // behind it.
    return font.Advance(line[i].code, i + 1 < line.size() ? line[i + 1].code : 0);
}

float WidthOf(Font& font, Characters line) {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) width += AdvanceAt(font, line, i);
    return width;
}

std::size_t CountFitting(Font& font, Characters line, float room) {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Tested as if this character ended the line, then added with its follower in mind. With
        // advances of 0.5 and a room of 1.2, the third would reach 1.5, so 2 fit.
        if (width + font.Advance(line[i].code) > room) return i;
        width += AdvanceAt(font, line, i);
    }
    return line.size();
}

Characters WithoutTrailingBlanks(Characters line) {
    while (!line.empty() && line.back().code == U' ') line = line.first(line.size() - 1);
    return line;
}

/// A text broken into lines at one font size.
class Block {
public:
    // `size` must be above 0, since the room is divided by it: a width of 100 at size 20 becomes
    // about 5 font sizes.
    Block(Characters text, const TextStyle& style, float size, float width)
        : font_(&Font::Get(style.face)),
          size_(size),
          pitch_(font_->LineHeight() * style.lineSpacing * size),
          room_((width + kSlack) / size) {
        // An empty text has no lines, but a line break at the very end still opens an empty last
        // one, so "a\n" has two.
        for (bool more = !text.empty(); more;) {
            const auto lineBreak = std::ranges::find(text, U'\n', &TextCharacter::code);
            const Characters paragraph(text.begin(), lineBreak);
            style.wrap ? Wrap(paragraph, style.balance) : lines_.push_back(paragraph);
            more = lineBreak != text.end();
            if (more) text = text.subspan(paragraph.size() + 1);
        }
    }

    Vec2 Size() const {
        float width = 0;
        for (Characters line : lines_) width = std::max(width, WidthOf(*font_, line));
        return {width * size_, Height(lines_.size())};
    }

    bool Fits(Vec2 box) const {
        // A split word counts as not fitting, so that smaller sizes are tried before a word is
        // broken. The box is compared with the font size as well because `LinesFitting` never
        // answers less than 1.
        return !splitsWord_ && Size().x <= box.x + kSlack && box.y + kSlack >= size_ &&
               lines_.size() <= LinesFitting(box.y);
    }

    TextLayout Place(const Rect& box, Align align, bool cutShort) const {
        const std::size_t count =
            cutShort ? std::min(lines_.size(), LinesFitting(box.Size().y)) : lines_.size();
        const Vec2 share = AlignmentPoint(align);
        TextLayout layout{
            .fontSize = size_, .lineCount = static_cast<int>(count), .size = {0, Height(count)}};
        // With a share of 1 the block hangs from the top of the box, with 0 it stands on the
        // bottom. A block of 40 in a box of 100 with a share of 0.5 starts 30 below the top.
        const float top = box.max.y - (box.Size().y - layout.size.y) * (1 - share.y);
        // Puts the same space above the capitals as below the baseline. With a line height of 1.2,
        // capitals of 0.7 and size 20, the baseline lies 19 below the top, which leaves 5 on
        // either side of the capitals in a line of 24.
        const float firstBaseline = top - (font_->LineHeight() + font_->CapHeight()) * size_ / 2;

        for (std::size_t i = 0; i < count; ++i) {
            std::vector line(lines_[i].begin(), lines_[i].end());
            const bool hidesLines = i + 1 == count && count < lines_.size();
            // The last line shown gets the ellipsis even if it has room to spare, as a sign that
            // more lines follow.
            if (hidesLines || (cutShort && WidthOf(*font_, line) > room_)) EndInEllipsis(line);

            const float width = WidthOf(*font_, line) * size_;
            layout.size.x = std::max(layout.size.x, width);
            Vec2 pen(box.min.x + (box.Size().x - width) * share.x, firstBaseline - pitch_ * i);
            for (std::size_t k = 0; k < line.size(); ++k) {
                layout.characters.push_back({line[k], pen});
                pen.x += AdvanceAt(*font_, line, k) * size_;
            }
        }
        return layout;
    }

private:
    float Height(std::size_t lines) const {
        return lines == 0 ? 0 : font_->LineHeight() * size_ + pitch_ * (lines - 1);
    }

    /// The empty space above the first line and below the last need not fit.
    std::size_t LinesFitting(float height) const {
        // At size 20 with a pitch of 24, a height of 70 gives (70.05 - 20) / 24, about 2.1, so 3
        // lines fit although their full height is 72. The clamp also keeps the unbounded case in
        // range for the cast.
        const float further = pitch_ > 0 ? (height + kSlack - size_) / pitch_ : kUnbounded;
        return 1 + static_cast<std::size_t>(std::clamp<float>(further, 0, lines_.size()));
    }

    void Wrap(Characters paragraph, bool balance) {
        bool splits = false;
        std::vector<Characters> lines = Break(paragraph, room_, splits);
        if (balance && lines.size() > 1 && !splits) {
            // The narrowest room that still takes no more lines, to a small share of the font size.
            float narrow = 0, wide = room_;
            // `wide` is a room known to give the same number of lines without a split, so the last
            // `Break` can rely on it. Ten halvings bring the two bounds within 1/1024 of the room.
            for (int step = 0; step < kBalanceSteps; ++step) {
                const float middle = (narrow + wide) / 2;
                bool middleSplits = false;
                const bool fits = Break(paragraph, middle, middleSplits).size() == lines.size();
                (fits && !middleSplits ? wide : narrow) = middle;
            }
            lines = Break(paragraph, wide, splits);
        }
        splitsWord_ = splitsWord_ || splits;
        lines_.insert(lines_.end(), lines.begin(), lines.end());
    }

    /// Breaks at the blanks and after hyphens that leave the most on each line.
    std::vector<Characters> Break(Characters rest, float room, bool& splitsWord) const {
        std::vector<Characters> lines;
        do {
            const std::size_t fitting = CountFitting(*font_, rest, room);
            if (fitting == rest.size()) {
                lines.push_back(rest);
                break;
            }
            // The character at `end` is the first that does not fit, and may itself be the blank
            // to break at. With room for four of "ab cd", `end` goes back from 4 to 2, and the
            // lines are "ab" and "cd".
            std::size_t end = fitting;
            while (end > 0 && rest[end].code != U' ' && rest[end - 1].code != U'-') --end;
            if (end == 0) {
                splitsWord = true;
                // At least one character is taken, or a room narrower than a single character
                // would keep the loop from ending.
                end = std::max<std::size_t>(fitting, 1);
            }
            lines.push_back(WithoutTrailingBlanks(rest.first(end)));
            while (end < rest.size() && rest[end].code == U' ') ++end;
            rest = rest.subspan(end);
        } while (!rest.empty());
        return lines;
    }

    void EndInEllipsis(std::vector<TextCharacter>& line) const {
        // In a room too narrow even for the ellipsis nothing is kept, and the ellipsis stands
        // alone in the text's own colour.
        const std::size_t kept = CountFitting(*font_, line, room_ - font_->Advance(kEllipsis));
        line.resize(WithoutTrailingBlanks(Characters(line).first(kept)).size());
        line.push_back({kEllipsis, line.empty() ? std::nullopt : line.back().color});
    }

    Font* font_;
    float size_;
    float pitch_;
    float room_;
    std::vector<Characters> lines_;
    bool splitsWord_ = false;
};

/// Whole sizes only, so that the shrunken texts of a screen share their glyphs.
float LargestFittingSize(Characters text, const TextStyle& style, Vec2 box) {
    // `high` is a size that does not fit, as the caller has found for the full size. `low` is
    // returned untested if nothing larger fits. From 10 to 20 the search might try 15, 17 and 16
    // and settle on 16.
    float low = std::min(style.minSize, style.size);
    float high = style.size;
    while (std::floor(low) + 1 < high) {
        // The lower bound matters when `low` is no whole number: between 10.5 and 11.4 the floored
        // middle would be 10, below the least size, so 11 is tried.
        const float middle = std::max(std::floor((low + high) / 2), std::floor(low) + 1);
        (Block(text, style, middle, box.x).Fits(box) ? low : high) = middle;
    }
    return low;
}

}  // namespace

Vec2 MeasureText(Characters text, const TextStyle& style, float width) {
    return style.size > 0 ? Block(text, style, style.size, width).Size() : Vec2(0);
}

TextLayout LayOutText(Characters text, const TextStyle& style, const Rect& box) {
    if (style.size <= 0) return {};
    const Vec2 room = box.Size();
    const bool shrinks = style.minSize > 0;
    Block block(text, style, style.size, room.x);
    if (shrinks && !block.Fits(room)) {
        block = Block(text, style, LargestFittingSize(text, style, room), room.x);
    }
    return block.Place(box, style.align, shrinks);
}

}  // namespace dravelin
