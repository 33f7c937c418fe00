/*
 * Turns the shipped JSON settings into the bindings of the player mapping. Each category becomes a
 * control map, filled with one binding for each listed control, first the keyboard's and then the
 * gamepad's. Names become enumeration values through their position in the tables, so a table has
 * to change together with its enumeration.
 */
#include "framework/input/shipped_bindings.h"

#include <algorithm>
#include <array>

#include "platform/formats/json.h"

namespace dravelin {
namespace {

using namespace std::string_view_literals;

// Each in the order of its enumeration. The letter keys go by their letters.
constexpr std::array kKeysAfterLetters{
    "Left"sv,      "Right"sv,      "Up"sv,          "Down"sv,        "Home"sv,      "End"sv,
    "Enter"sv,     "Escape"sv,     "Space"sv,       "Tab"sv,         "Backspace"sv, "Delete"sv,
    "LeftShift"sv, "RightShift"sv, "LeftControl"sv, "RightControl"sv};
constexpr std::array kButtons{"South"sv,        "East"sv,          "West"sv,      "North"sv,
                              "Back"sv,         "Start"sv,         "LeftStick"sv, "RightStick"sv,
                              "LeftShoulder"sv, "RightShoulder"sv, "Up"sv,        "Down"sv,
                              "Left"sv,         "Right"sv};
constexpr std::array kAxes{"LeftX"sv,  "LeftY"sv,       "RightX"sv,
                           "RightY"sv, "LeftTrigger"sv, "RightTrigger"sv};
// Where the named keys start, right behind the letters.
constexpr int kLetters = static_cast<int>(Key::Z) + 1;

// These checks catch a missing or surplus name, but not two names in swapped places.
static_assert(kLetters + kKeysAfterLetters.size() == static_cast<std::size_t>(Key::Count));
static_assert(kButtons.size() == static_cast<std::size_t>(GamepadButton::Count));
static_assert(kAxes.size() == static_cast<std::size_t>(GamepadAxis::Count));

int IndexOf(const auto& names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    // A misspelled control stops the reading here instead of being bound to something else.
    if (found == names.end()) throw std::invalid_argument("no such control: " + std::string(name));
    return static_cast<int>(found - names.begin());
}

Control KeyNamed(std::string_view name) {
    // "C" gives 'C' - 'A' = 2. A lower-case "c" is no letter key here and ends in the exception of
    // IndexOf.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return Key(name[0] - 'A');
    // "Enter" is at index 6, so it becomes 26 + 6 = 32.
    return Key(kLetters + IndexOf(kKeysAfterLetters, name));
}

Control GamepadControlNamed(std::string_view name) {
    // Asked by counting, because IndexOf would throw for a button name. No name is in both tables,
    // so trying the axes first hides no button.
    if (std::ranges::count(kAxes, name) > 0) return GamepadAxis(IndexOf(kAxes, name));
    return GamepadButton(IndexOf(kButtons, name));
}

void AddBindings(ControlMap& map, const std::string& action, const Json& controls,
                 Control (*named)(std::string_view)) {
    for (const std::string& control : controls.get<std::vector<std::string>>()) {
        // Serves as a flag and as the number of characters to skip: "-A" gives the name "A" with
        // scale -1, and "A" gives the same name with 1.
        const bool negative = control.starts_with('-');
        map.bindings.push_back({action, named(control.substr(negative)), negative ? -1.0f : 1.0f});
    }
}

InputBindings ReadBindings(const Json& file) {
    InputBindings bindings;
    bindings.playerCount = file.at("players");
    for (const Json& category : file.at("categories")) {
        ControlMap& map = bindings.maps.emplace_back();
        map.category = category.at("name");
        map.categoryId = category.at("id");
        for (const auto& [name, action] : category.at("actions").items()) {
            // Actions of all categories share one list, while their bindings stay in the
            // category's own map.
            bindings.actions.push_back({name, action.at("id")});
            AddBindings(map, name, action.at("keyboard"), KeyNamed);
            AddBindings(map, name, action.at("gamepad"), GamepadControlNamed);
        }
    }
    const Json& navigation = file.at("navigation");
    bindings.navigation = {navigation.at("horizontal"), navigation.at("vertical"),
                           navigation.at("submit"), navigation.at("cancel")};
    return bindings;
}

}  // namespace

InputBindings ShippedBindings() { return ReadContentJson("settings/input.json", ReadBindings); }

float ShippedKeyboardDiagonal() {
    return ReadContentJson("settings/input.json", [](const Json& file) {
        return file.at("keyboardDiagonal").get<float>();
    });
}

}  // namespace dravelin
