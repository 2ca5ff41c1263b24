/*
 * Answers questions about the running game, from single values such as the frame to what the
 * widgets on the screen show. stateMembers is the table of names and readers. stateAt takes the
 * first part of a JSON pointer as a member's name, runs that reader and follows the rest of the
 * pointer within its result; stateHas compares what it finds with an expected value. Reports
 * aren't cached, so two lookups can see different moments of the game.
 */
#include "core/audio/music.h"
#include "core/maingame.h"
#include "core/save/save_json.h"
#include "driving/drive/drive.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "interface/focus/focus_group.h"
#include "playtest/failure.h"
#include "playtest/playtest.h"
#include "playtest/reports/reports.h"
#include "playtest/screen.h"
#include "town/figures/mc_move.h"

namespace {

// By page and name. Of two with one name the first counts, as it does for the game.
template <class Kind>
Json shownOfKind(std::string (*read)(const Kind&)) {
    // emplace leaves a name that is already there alone, where plain assignment would keep the
    // last. Widgets on no page go under the empty key, so /labels//title reaches a label named
    // title there. A page with nothing of this kind has no key.
    Json pages = Json::object();
    for (const Widget* widget : ui().widgetsOnScreen())
        if (const auto* shown = dynamic_cast<const Kind*>(widget))
            pages[pageOf(widget->object())].emplace(widget->object().name(), read(*shown));
    return pages;
}

Json labels(const Playtest&) {
    return shownOfKind<Label>([](const Label& label) { return label.text(); });
}

Json sprites(const Playtest&) {
    return shownOfKind<Image>([](const Image& image) {
        // On an object that is also a button, the button's state sprite counts, unless it is
        // empty; then the image's own sprite name is used.
        const Button* button = image.object().get<Button>();
        return button && !button->stateSprite().empty() ? button->stateSprite() : image.spriteName();
    });
}

Json buttons(const Playtest&) {
    // Being covered makes no difference here, so this can list a button that reachableButtons
    // leaves out.
    Json pages = Json::object();
    for (const Widget* widget : ui().widgetsOnScreen())
        if (const Button* button = widget->object().get<Button>(); button && button->isEnabled())
            pages[pageOf(widget->object())].push_back(widget->object().name());
    return pages;
}

Json focusedOptions(const Playtest&) {
    Json groups = Json::object();
    for (const auto& [name, group] : feature<FocusGroups>().ControlSelectMenus)
        if (group->isactive) groups[name] = group->SelectedOption;
    return groups;
}

} // namespace

const std::vector<Member>& stateMembers() {
    using Test = const Playtest&;
    // Lambdas without captures turn into the plain function pointers that Member holds, provided
    // they return exactly Json, hence the spelled-out return types. The save and the settings are
    // parsed back from their JSON text, so that pointers can reach into them.
    static const std::vector<Member> members{
        {"frame", [](Test) -> Json { return engine().scene().time().frame; }},
        {"GameState", [](Test) -> Json { return nameOf(values.GameState); }},
        {"area", [](Test) -> Json { return game().area.name; }},
        {"courier",
         [](Test) -> Json {
             return {{"x", courier().position().x}, {"y", courier().position().y}};
         }},
        {"IgnoreInput", [](Test) -> Json { return values.IgnoreInput; }},
        {"StoryMode", [](Test) -> Json { return game().StoryMode; }},
        {"TextDialogueOpen", [](Test) -> Json { return game().TextDialogueOpen; }},
        {"dialoguelargevisible", [](Test) -> Json { return game().dialoguelargevisible; }},
        {"hascurrentoder", [](Test) -> Json { return game().hascurrentoder; }},
        {"stackedorderpresent", [](Test) -> Json { return game().stackedorderpresent; }},
        {"dhresultsopen", [](Test) -> Json { return game().dhresultsopen; }},
        {"disconnectpause", [](Test) -> Json { return game().disconnectpause; }},
        {"SaveSlot", [](Test) -> Json { return game().SaveSlot; }},
        {"CurrentOrderActive", [](Test) -> Json { return game().CurrentOrderActive; }},
        {"drivecurrentspeed", [](Test) -> Json { return drive().drivecurrentspeed; }},
        {"screen",
         [](Test) -> Json {
             const Window& window = engine().window();
             return {{"width", window.size().width},
                     {"height", window.size().height},
                     {"fullScreen", window.isFullScreen()}};
         }},
        {"save", [](Test) { return Json::parse(toJson(save())); }},
        {"settings", [](Test) { return Json::parse(toJson(game().Settings)); }},
        {"orders", currentOrders},
        {"labels", labels},
        {"sprites", sprites},
        {"buttons", buttons},
        {"focus", focusedOptions},
        {"sounds", [](Test test) -> Json { return test.recentSounds; }},
        {"music", [](Test) -> Json { return static_cast<int>(music().playing()); }},
        {"log", [](Test test) -> Json { return test.recentLog; }},
        {"quitting", [](Test) -> Json { return engine().isQuitting(); }},
    };
    return members;
}

std::optional<Json> stateAt(const Playtest& test, const std::string& pointer) {
    if (!pointer.starts_with('/')) throw Failure("not a JSON pointer: " + pointer);
    // /orders/0/TotalPay gives 7, so the name is orders and the rest /0/TotalPay. /frame has no
    // second slash and gives 6, its length; the empty rest then points at the whole member.
    const std::size_t nameEnd = std::min(pointer.find('/', 1), pointer.size());
    const Json::json_pointer within(pointer.substr(nameEnd));
    for (const auto& [name, read] : stateMembers()) {
        if (pointer.compare(1, nameEnd - 1, name) != 0) continue;
        // Read once, so that the check and the lookup see the same value. contains must come
        // first, since [] on a const value may not be given a missing path. A null that is found
        // comes back as a value, not as nullopt.
        const Json member = read(test);
        return member.contains(within) ? std::optional<Json>(std::in_place, member[within]) : std::nullopt;
    }
    throw Failure("the state has no member " + pointer.substr(1, nameEnd - 1));
}

bool stateHas(const Playtest& test, const std::string& pointer, const Json& value) {
    // Nothing at the pointer gives false, while an unknown member still throws. Within arrays the
    // order does count.
    const std::optional<Json> found = stateAt(test, pointer);
    // The order of an object's members doesn't matter.
    return found && (value.is_structured() ? nlohmann::json(*found) == nlohmann::json(value) : *found == value);
}
