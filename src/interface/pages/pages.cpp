/*
 * Keeps the registry of pages and the list of active ones, with a stack of earlier lists to go
 * back to. SetMenuParentActive can save the current list on that stack, and CloseActiveMenu takes
 * the newest one back. The Change methods only resolve the page's name and forward to the
 * menuparent, which resolves the child's name itself.
 */
#include "interface/pages/pages.h"

#include "core/audio/sounds.h"
#include "interface/pages/menuparent.h"

#include <algorithm>

namespace {

constexpr int unfiledLevel = 0;

// An object whose children are all switched off would show nothing, so they come on with it.
void switchOn(Object& object) {
    object.setActive(true);
    // One child that is on is enough to leave the others as they are. Only when all are off does
    // each come on, and the same test is then made below it.
    const auto& children = object.children();
    if (std::none_of(children.begin(), children.end(), [](const auto& child) { return child->isActive(); }))
        for (const auto& child : children) switchOn(*child);
}

void hide(menuparent& page) {
    page.object().setActive(false);
    page.MainEnable(false);
}

} // namespace

void Pages::create() {
    onClick("CloseActiveMenu", [this] { CloseActiveMenu(false); });
    // Hovering has nothing to do here, but the names are registered so that buttons may refer to
    // them.
    onClick("StartHover", [] {});
    onClick("EndHover", [] {});
}

// The first page of a name wins. A second is left out of `registered` too, so it is not told when
// the active list changes.
void Pages::add(menuparent& page) {
    if (MenuParents.emplace(page.name(), &page).second)
        registered.emplace_back(&page);
    else
        DebugLog("two pages are named " + page.name(), LogLevel::Always);
}

menuparent* Pages::find(Name page) const {
    const auto found = MenuParents.find(page);
    return found == MenuParents.end() ? nullptr : found->second.get();
}

menuparent* Pages::require(Name page, std::string_view complaint, int level) const {
    menuparent* found = find(page);
    if (!found) DebugLog(std::string(complaint).append(page), level);
    return found;
}

bool Pages::isActive(Name page) const {
    return isActive(find(page));
}

bool Pages::isActive(const menuparent* page) const {
    // Only pages that were found enter the list, so the null that find() gives for an unknown name
    // yields false here.
    return std::find(ActiveMenus.begin(), ActiveMenus.end(), page) != ActiveMenus.end();
}

void Pages::SetMenuParentActive(Name parent, bool clearothers, bool savecurrent, bool playsound) {
    menuparent* page = require(parent, "active menu not found: ", LogLevel::Always);
    if (!page) return;
    // Returns before anything is saved, so opening an active page again adds no layer that would
    // have to be closed.
    if (isActive(page)) {
        DevelopmentLog("already active: " + page->name(), unfiledLevel);
        return;
    }
    // The list must be copied before it is cleared. With A active, opening B with both flags saves
    // {A} and leaves {B}; CloseActiveMenu then hides B and makes A active again.
    if (savecurrent) ActiveMenusRevert.push_back({ActiveMenus});
    if (clearothers) ActiveMenus.clear();
    ActiveMenus.push_back(page);
    // Runs once the list is final, so each page learns its new state, including those just taken
    // off.
    for (menuparent* other : registered) other->ChangeActive(isActive(other));
    switchOn(page->object());
    page->MainEnable(true);
    if (playsound) sounds().PlayUISound(Sound::PageOpen);
}

// Only this page changes: saved layers stay as they are, and ChangeActive is not called on the
// pages that remain.
void Pages::HideMenuParent(Name parent, bool /*removeactive*/, bool playsound) {
    menuparent* page = require(parent, "hide menu not found: ", LogLevel::Rare);
    if (!page) return;
    hide(*page);
    std::erase(ActiveMenus, page);
    if (playsound) sounds().PlayUISound(Sound::PageClose);
}

// With no saved layer nothing is hidden, and MenuClose stays set for the next call that succeeds.
void Pages::CloseActiveMenu(bool skipsound) {
    if (ActiveMenusRevert.empty()) return DebugLog("no active menu", LogLevel::Always);
    for (menuparent* page : ActiveMenus) hide(*page);
    // The restored pages aren't switched on here; this relies on their having stayed shown while
    // off the list.
    ActiveMenus = std::move(ActiveMenusRevert.back().PreviousLayer);
    ActiveMenusRevert.pop_back();
    for (menuparent* page : registered) {
        page->ChangeActive(isActive(page));
        // BecomeActive runs for each page of the restored list, after that page's drag views are
        // back in use.
        if (isActive(page) && page->BecomeActive) page->BecomeActive();
    }
    // Emptied before it runs, so the callback may set a new MenuClose for the next closing.
    if (MenuClose) std::exchange(MenuClose, nullptr)();
    if (!skipsound) sounds().PlayUISound(Sound::PageClose);
}

void Pages::ChangeLabelText(Name page, Name label, std::string text) {
    if (auto* found = require(page, "menu parent not found: ")) found->LabelText(label, std::move(text));
}

void Pages::ChangeLabelText(Name page, Name label, std::string text, Color color) {
    if (auto* found = require(page, "menu parent not found: ")) found->LabelText(label, std::move(text), color);
}

void Pages::ChangeLabelAlpha(Name page, Name label, float alpha) {
    if (auto* found = require(page, "menu parent not found: ")) found->LabelAlpha(label, alpha);
}

void Pages::ChangeSprite(Name page, Name sprite, Name spriteName) {
    if (auto* found = require(page, "menu parent sprite not found: ")) found->SpriteImage(sprite, spriteName);
}

void Pages::ChangeSprite(Name page, Name sprite, Name spriteName, Color color) {
    if (auto* found = require(page, "menu parent sprite color not found: "))
        found->SpriteImage(sprite, spriteName, color);
}

void Pages::ChangeSpriteAlpha(Name page, Name sprite, float alpha) {
    if (auto* found = require(page, "menu parent sprite not found: ")) found->SpriteAlpha(sprite, alpha);
}

void Pages::ChangeButtonVisible(Name page, Name button, bool visible, bool enable) {
    if (auto* found = require(page, "change button visible parent not found: "))
        found->ButtonVisible(button, visible, enable);
}

void Pages::ChangeButtonEnabled(Name page, Name button, bool enabled, bool visible) {
    if (auto* found = require(page, "change button enable parent not found: "))
        found->ButtonEnable(button, enabled, visible);
}

void Pages::ChangeButtonSprite(Name page, Name button, Name spriteName) {
    if (auto* found = require(page, "menu parent sprite not found: ")) found->ButtonSpriteImage(button, spriteName);
}

// False also when the page or the button is missing, so false alone doesn't mean the button
// exists.
bool Pages::ButtonIsEnabled(Name page, Name button) const {
    const auto* found = require(page, "could not find button parent: ");
    return found && found->ButtonIsEnabled(button);
}

void Pages::ChangeWidgetEnable(Name page, Name widget, bool enable, bool openmenusound) {
    if (auto* found = require(page, "menu parent widget not found: "))
        found->ChangeWidgetEnable(widget, enable, openmenusound);
}

void Pages::ChangeSpecGO(Name page, Name child, bool enable) {
    if (auto* found = require(page, "menu parent GO enable: ")) found->SpecGOActive(child, enable);
}
