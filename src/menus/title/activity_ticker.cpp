/*
 * Makes up a line of results and scrolls it through a strip. The names come from a pool held as an
 * engine service, whose single random generator feeds each draw, so the order of draws decides the
 * text. The pool's lists must be filled before a name is made, which GetActivities sees to when it
 * finds no names. The label moves its line each frame, writes the position into a window shared
 * with a mesh effect, and marks the mesh dirty so that the effect fades the letters for the new
 * position.
 */
#include "menus/title/activity_ticker.h"

#include "framework/helpers/texts.h"
#include "platform/canvas/graphics/canvas_mesh.h"
#include "platform/canvas/text/text.h"
#include "platform/canvas/ui_rect.h"
#include "platform/scene/time.h"
#include "platform/system/clock.h"

namespace dravelin {
namespace {

/// Men's given names and family names: the ticker's goals are "his".
constexpr const char* kPredefinedNamesTemplate =
    "Aaron,Abbas,Abdou,Abel,Adeyemi,Adrian,Ahmed,Akira,Aleksander,Alonso,Alvarez,Amir,Anders,"
    "Ansgar,"
    "Anton,Antonio,Arjun,Arne,Aurelio,Axel,Baker,Basil,Bastian,Bello,Ben,Benedek,Bernd,Bilal,"
    "Bjorn,Boris,Brandt,Bruno,Caleb,Calum,Carlos,Carvalho,Cem,Cesar,Chen,Ciro,Conti,Costa,Cyril,"
    "Dag,Damian,Dario,Darius,Demir,Diallo,Diego,Dimitri,Duarte,Dubois,Eamon,Eder,Egon,Elias,"
    "Emeka,Emil,Emre,Enzo,Erik,Eriksson,Ezra,Fabian,Faisal,Felix,Fernandes,Filip,Finn,Franco,"
    "Frode,Gabriel,Gael,Garcia,Goran,Gunnar,Haddad,Hakon,Hal,Halvor,Haruto,Hassan,Hendrik,Henrik,"
    "Horvat,Hugo,Ibrahim,Idris,Iker,Ilias,Ismael,Ivan,Jakob,Jasper,Jensen,Joaquin,Jon,Jonas,"
    "Jovan,Jules,Kai,Kalle,Kamal,Karim,Kasper,Kazuo,Keita,Kenji,Kofi,Koval,Kowalski,Kwame,Lars,"
    "Lasse,Leandro,Leon,Liam,Lindqvist,Lopez,Lorenzo,Luca,Lukas,Mads,Magnus,Malik,Marco,Mateo,"
    "Mathis,Matteo,Max,Mensah,Mikkel,Milan,Miro,Moreau,Moreno,Nakamura,Nestor,Nico,Nils,Novak,"
    "Nuno,Obi,Okafor,Olaf,Omar,Orhan,Oscar,Otto,Pablo,Pavel,Pedro,Per,Petrov,Rafael,Rasmus,Ravi,"
    "Reto,Rey,Reza,Rico,Romero,Rossi,Ruben,Rune,Sami,Samir,Santos,Schmidt,Sekou,Sergio,Silva,"
    "Soren,Stefan,Sven,Tanaka,Tariq,Teo,Theo,Timo,Tobias,Tomas,Tore,Ugo,Uli,Ulrik,Umar,Urs,Vidar,"
    "Viktor,Vito,Walter,Xavier,Yilmaz,Yoann,Yusuf,Zeno,Zoltan,Zoran";

std::string Capitalised(std::string word) {
    // An empty word has no first letter to change. The cast to unsigned char is needed because
    // toupper is undefined for negative values, which a plain char may hold.
    if (!word.empty())
        word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    return word;
}

// Covers the goals 1 to 7 that Activity draws: 3 gives "3rd" and 7 gives "7th".
std::string Ordinal(int n) {
    switch (n) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

}  // namespace

ActivityTicker::Pool& ActivityTicker::State() {
    Pool& pool = Engine::Get<Pool>();
    if (!pool.seeded) {
        // The game's clock, so that a run with a set clock repeats.
        const auto now = Engine::Get<Clock>().UtcNow().time_since_epoch();
        pool.random = RandomGenerator(static_cast<std::uint64_t>(now.count()));
        // Later calls go on with the same sequence instead of starting it again.
        pool.seeded = true;
    }
    return pool;
}

void ActivityTicker::Reseed(std::uint64_t seed) {
    // State seeds from the clock on its first use, so that is over before the given seed replaces
    // it. Clearing the names makes the next GetActivities build its pool from this seed.
    State().random = RandomGenerator(seed);
    State().names.clear();
}

int ActivityTicker::Draw(int end) { return State().random.Range(0, end); }

// The list must not be empty, as the index is not checked. The reference points into the list and
// lasts only until the list changes.
const std::string& ActivityTicker::Pick(const std::vector<std::string>& list) {
    return list[static_cast<std::size_t>(Draw(static_cast<int>(list.size())))];
}

std::string ActivityTicker::Syllables(const std::vector<std::string>& syllables, int count) {
    std::string word;
    for (int i = 0; i < count; ++i) word += Pick(syllables);
    return Capitalised(std::move(word));
}

// The syllables and predefined names are filled before the pool, since CreateNewName picks from
// them. Both name lists are cleared first, so that a second call replaces the names instead of
// adding to them. Duplicates may occur.
void ActivityTicker::InializeActivityTicker() {
    Pool& pool = State();
    pool.firstNameSyllables = {"mon", "fay", "shi", "zag", "blarg", "rash", "izen"};
    pool.lastNameSyllables = {"malo", "zak", "abo", "wonk"};
    pool.nameSuffixes = {"son", "li", "ssen", "kor"};
    pool.predefinedNames.clear();
    for (std::string_view name : SplitText(kPredefinedNamesTemplate, ',')) {
        pool.predefinedNames.emplace_back(name);
    }
    pool.names.clear();
    for (int i = 0; i < kPoolSize; ++i) pool.names.push_back(CreateNewName());
}

std::string ActivityTicker::RandomGuestString() {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string guest = "Guest_";
    for (int i = 0; i < 16; ++i) guest += kDigits[static_cast<std::size_t>(Draw(16))];
    return guest;
}

// Of 100 names about 20 are guests, 64 come from the predefined list (half of them with a second
// name) and 16 are put together from syllables.
std::string ActivityTicker::CreateNewName() {
    const Pool& pool = State();
    if (Draw(100) < 20) return RandomGuestString();

    std::string name;
    if (Draw(100) < 80) {
        name = Pick(pool.predefinedNames);
        if (Draw(100) < 50) name += " " + Pick(pool.predefinedNames);
    } else {
        // Each draw gets a statement of its own: C++ leaves the order of operands within one
        // expression open, and a given seed must lead to the same name.
        const int firstSyllables = 2 + Draw(2);
        const std::string first = Syllables(pool.firstNameSyllables, firstSyllables);
        const int lastSyllables = 1 + Draw(2);
        const std::string last = Syllables(pool.lastNameSyllables, lastSyllables);
        // A quarter get first and last name, a quarter also a suffix, and the remaining half, 25
        // to 49 and 75 to 99, the last name alone.
        const int form = Draw(100);
        if (form < 25) {
            name = first + " " + last;
        } else if (form >= 50 && form < 75) {
            name = first + " " + last + Pick(pool.nameSuffixes);
        } else {
            name = last;
        }
    }
    // One name in five ends in a number from 0 to 19.
    if (Draw(100) < 20) name += std::to_string(Draw(20));
    return name;
}

std::string ActivityTicker::Activity(const std::string& name) {
    // Wins and goals each take two of the five values, the shootout or overtime one.
    const int kind = Draw(5);
    if (kind <= 1) {
        const int winner = 1 + Draw(3);
        // The loser's score stays below the winner's and is held at zero: winner 3 and margin 1
        // give 3:1, while winner 1 and margin 3 would give -3 and become 1:0.
        const int margin = Draw(4);
        return name + " just won " + std::to_string(winner) + ":" +
               std::to_string(std::max(0, winner - 1 - margin));
    }
    if (kind <= 3) {
        const int goal = 1 + Draw(7);
        return name + " just scored his " + std::to_string(goal) + Ordinal(goal) + " goal";
    }
    return name + " reached " + (Draw(2) == 0 ? "shootout" : "overtime");
}

std::string ActivityTicker::GetActivities(int count) {
    if (State().names.empty()) InializeActivityTicker();
    std::string line;
    for (int i = 0; i < count; ++i) {
        if (i > 0) line += kGap;
        const std::string name = Pick(State().names);
        line += Activity(name);
    }
    return line;
}

void ActivityLabel::OnCreate() {
    UpdateNames();
    if (!labelText) return;
    // The effect shares ownership of the window, so it does not depend on the label staying alive.
    // Vertex positions count from the line's left end, where UpdateNames puts the pivot, so adding
    // lineLeft gives the place in the strip.
    labelText->AddEffect([window = window_](CanvasMesh& mesh) {
        for (OverlayVertex& vertex : mesh.vertices) {
            const float x = window->lineLeft + vertex.position.x;
            vertex.color = vertex.color.WithAlpha(vertex.color.a * FadeAt(x, window->stripWidth));
        }
    });
}

float ActivityLabel::FadeAt(float x, float stripWidth) {
    // Before the first frame the window's width is 0; the line is then left opaque and the
    // division below is avoided.
    if (stripWidth <= 0) return 1;
    // In a strip 400 wide, x = 32 gives 32 / 64 = 0.5. A strip 100 wide fades over 50 at each end,
    // so its middle still reaches full opacity. Outside the strip the result is 0.
    const float fade = std::min(kFadeWidth, stripWidth / 2);
    return std::clamp(std::min(x, stripWidth - x) / fade, 0.0f, 1.0f);
}

void ActivityLabel::UpdateNames() {
    if (!labelText) return;
    labelText->SetText(ActivityTicker::GetActivities(kEntries));
    // Held by its left end, and as wide as the whole line whatever the strip's width, so that no
    // line is cut short; the anchors come first, as the width is measured against them.
    UiRect::Of(labelText->GetNode())
        .SetAnchors({0, 0}, {0, 1})
        .SetPivot({0, 0.5f})
        .SetSize(kHorizontal, labelText->PreferredWidth());
}

void ActivityLabel::OnFrame() {
    if (!labelText) return;
    UiRect& strip = UiRect::Of(GetNode());
    UiRect& line = UiRect::Of(labelText->GetNode());
    // The first frame puts the line just beyond the strip's right end.
    if (!placed_) {
        line.SetAnchoredPosition({strip.Width(), 0});
        placed_ = true;
    }
    Vec2 position = line.AnchoredPosition();
    position.x -= kSpeed * Time::Delta(TimeBase::Unscaled);
    // The line has left once its right end passes the strip's left end. This must be tested with
    // the old width, before UpdateNames changes it.
    if (position.x < -line.Width()) {
        UpdateNames();
        position.x = strip.Width();
    }
    line.SetAnchoredPosition(position);
    *window_ = {.lineLeft = position.x, .stripWidth = strip.Width()};
    labelText->MarkMeshDirty();
}

}  // namespace dravelin
