#include "menus/title/activity_ticker.h"

#include "framework/helpers/texts.h"
#include "platform/canvas/graphics/canvas_mesh.h"
#include "platform/canvas/text/text.h"
#include "platform/canvas/ui_rect.h"
#include "platform/scene/time.h"
#include "platform/system/clock.h"

namespace dravelin {
namespace {

constexpr const char* kPredefinedNamesTemplate =
    "Aaron,Abbas,Ada,Adeyemi,Agata,Aiko,Alba,Aleksander,Alvarez,Amara,Amir,Anders,Andrea,Anika,"
    "Antonio,Arjun,Asha,Astrid,Aurelio,Ayumi,Baker,Bastian,Bea,Bello,Benedek,Bianca,Bjorn,Bruno,"
    "Caleb,Camila,Carvalho,Cem,Chen,Chiara,Clara,Conti,Dagny,Dalia,Damian,Dario,Demir,Diallo,"
    "Diego,Dimitri,Dorota,Ebba,Edda,Eder,Elif,Elias,Emeka,Emil,Enzo,Erik,Esme,Fabian,Farah,Fatou,"
    "Felix,Fernandes,Fiona,Flora,Franco,Freya,Gabriel,Gael,Garcia,Greta,Gunnar,Hana,Hassan,Hedda,"
    "Hendrik,Hugo,Ibrahim,Ida,Ilse,Imani,Ines,Ingrid,Ivan,Jakob,Jana,Jasper,Jonas,Juno,Kai,Kamal,"
    "Karin,Kasper,Keita,Kenji,Kira,Koval,Lara,Lars,Leandro,Leila,Lena,Leon,Liam,Lina,Lopez,Luca,"
    "Lucia,Mads,Maja,Malik,Marco,Marta,Mateo,Matilda,Mei,Mila,Milan,Miro,Moreau,Nadia,Nico,Nika,"
    "Nils,Noor,Nuno,Obi,Olga,Omar,Oscar,Otto,Paola,Pavel,Pedro,Petra,Pia,Quinn,Rafael,Rania,Ravi,"
    "Reza,Rina,Rosa,Ruben,Runa,Sami,Sana,Santos,Sara,Sekou,Silva,Sina,Sofia,Soren,Stella,Suki,"
    "Tamar,Tariq,Tess,Theo,Tilda,Timo,Tomas,Ugo,Ulla,Uma,Vale,Vera,Viktor,Vilja,Wanda,Wen,Wilma,"
    "Xavier,Xenia,Yara,Yasmin,Yuki,Yusuf,Zara,Zeno,Zofia,Zola,Ana,Ben,Cleo,Dani,Eva,Finn,Gia,Hal,"
    "Iker,Jon,Kofi,Lia,Max,Nell,Ola,Per,Rey,Sol,Teo,Uli";

std::string Capitalised(std::string word) {
    if (!word.empty())
        word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    return word;
}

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
        pool.seeded = true;
    }
    return pool;
}

void ActivityTicker::Reseed(std::uint64_t seed) {
    State().random = RandomGenerator(seed);
    State().names.clear();
}

int ActivityTicker::Draw(int end) { return State().random.Range(0, end); }

const std::string& ActivityTicker::Pick(const std::vector<std::string>& list) {
    return list[static_cast<std::size_t>(Draw(static_cast<int>(list.size())))];
}

std::string ActivityTicker::Syllables(const std::vector<std::string>& syllables, int count) {
    std::string word;
    for (int i = 0; i < count; ++i) word += Pick(syllables);
    return Capitalised(std::move(word));
}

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

std::string ActivityTicker::CreateNewName() {
    const Pool& pool = State();
    if (Draw(100) < 20) return RandomGuestString();

    std::string name;
    if (Draw(100) < 80) {
        name = Pick(pool.predefinedNames);
        if (Draw(100) < 50) name += " " + Pick(pool.predefinedNames);
    } else {
        const int firstSyllables = 2 + Draw(2);
        const std::string first = Syllables(pool.firstNameSyllables, firstSyllables);
        const int lastSyllables = 1 + Draw(2);
        const std::string last = Syllables(pool.lastNameSyllables, lastSyllables);
        const int form = Draw(100);
        if (form < 25) {
            name = first + " " + last;
        } else if (form >= 50 && form < 75) {
            name = first + " " + last + Pick(pool.nameSuffixes);
        } else {
            name = last;
        }
    }
    if (Draw(100) < 20) name += std::to_string(Draw(20));
    return name;
}

std::string ActivityTicker::Activity(const std::string& name) {
    const int kind = Draw(5);
    if (kind <= 1) {
        const int winner = 1 + Draw(3);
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
    labelText->AddEffect([window = window_](CanvasMesh& mesh) {
        for (OverlayVertex& vertex : mesh.vertices) {
            const float x = window->lineLeft + vertex.position.x;
            vertex.color = vertex.color.WithAlpha(vertex.color.a * FadeAt(x, window->stripWidth));
        }
    });
}

float ActivityLabel::FadeAt(float x, float stripWidth) {
    if (stripWidth <= 0) return 1;
    const float fade = std::min(kFadeWidth, stripWidth / 2);
    return std::clamp(std::min(x, stripWidth - x) / fade, 0.0f, 1.0f);
}

void ActivityLabel::UpdateNames() {
    if (!labelText) return;
    labelText->SetText(ActivityTicker::GetActivities(kEntries));
    UiRect::Of(labelText->GetNode()).SetSize(kHorizontal, labelText->PreferredWidth());
}

void ActivityLabel::OnFrame() {
    if (!labelText) return;
    UiRect& strip = UiRect::Of(GetNode());
    UiRect& line = UiRect::Of(labelText->GetNode());
    if (!placed_) {
        line.SetAnchors({0, 0}, {0, 1}).SetPivot({0, 0.5f});
        line.SetAnchoredPosition({strip.Width(), 0});
        placed_ = true;
    }
    Vec2 position = line.AnchoredPosition();
    position.x -= kSpeed * Time::Delta(TimeBase::Unscaled);
    if (position.x < -line.Width()) {
        UpdateNames();
        position.x = strip.Width();
    }
    line.SetAnchoredPosition(position);
    *window_ = {.lineLeft = position.x, .stripWidth = strip.Width()};
    labelText->MarkMeshDirty();
}

}  // namespace dravelin
