#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/random.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"

namespace dravelin {

class Text;
namespace theme {
class Box;
template <class T>
class Element;
}  // namespace theme

/// A line of made-up results of other players, which makes the menus feel inhabited. It draws
/// from a generator of its own, so that it cannot change a match.
class ActivityTicker {
public:
    /// Separates the entries of the line.
    static constexpr std::string_view kGap = "                ";
    static constexpr int kPoolSize = 100;

    /// Count entries, built on the pool, which is made first if there is none.
    static std::string GetActivities(int count);
    /// Makes the pool of names anew.
    static void InializeActivityTicker();
    static std::string CreateNewName();
    /// "Guest_" and 16 hexadecimal digits.
    static std::string RandomGuestString();

    /// For tests: the draws from here on depend on `seed` alone.
    static void Reseed(std::uint64_t seed);
    static const std::vector<std::string>& names() { return State().names; }

private:
    /// One for each run of the engine.
    struct Pool : Service {
        std::vector<std::string> firstNameSyllables, lastNameSyllables, nameSuffixes;
        std::vector<std::string> predefinedNames, names;
        RandomGenerator random;
        bool seeded = false;
    };

    static Pool& State();
    /// In [0, end).
    static int Draw(int end);
    static const std::string& Pick(const std::vector<std::string>& list);
    static std::string Syllables(const std::vector<std::string>& syllables, int count);
    static std::string Activity(const std::string& name);
};

/// The text that shows the ticker. It runs from right to left through its node, which clips it,
/// and takes new names each time it has gone through.
class ActivityLabel : public Component {
public:
    static constexpr int kEntries = 10;
    /// Canvas units a second.
    static constexpr float kSpeed = 70;
    /// Canvas units at each end of the strip over which the line fades out, so that a word that
    /// slides in or out never looks cut off, nor like a name of its own at the edge.
    static constexpr float kFadeWidth = 64;

    Handle<Text> labelText;

    void UpdateNames();
    void OnCreate() override;
    void OnFrame() override;

    /// How opaque the line is at `x`, in canvas units from the strip's left end.
    static float FadeAt(float x, float stripWidth);

private:
    /// Where the line stands in the strip, for the fade, which the line's mesh reads.
    struct Window {
        float lineLeft = 0, stripWidth = 0;
    };

    bool placed_ = false;
    std::shared_ptr<Window> window_ = std::make_shared<Window>();
};

/// A strip that clips the ticker's line, which runs through it. The element's node is the strip,
/// which the caller sizes and places.
theme::Element<ActivityLabel> AddActivityTicker(theme::Box parent);

}  // namespace dravelin
