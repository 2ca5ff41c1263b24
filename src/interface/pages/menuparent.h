// A page of the interface. It registers under its object's name and indexes the children that are switched on when it
// is created; code reaches them through `pages()`. A label tagged "findtext" holds a text key, which the page replaces
// by its text. A label tagged "ignorelabel" is left alone.
#pragma once

#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/scene/component.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class Button;
class DragView;
class Image;
class Label;
class Widget;
class clickdata;

class menuparent : public Component {
public:
    template <class T>
    using Index = std::map<std::string, Handle<T>, std::less<>>;

    // Run when going back makes the page active again, and once when a slide ends.
    std::function<void()> BecomeActive;
    std::function<void()> FinishMoving;

    const std::string& name() const;

    const Index<clickdata>& buttons() const { return MyButtonData; }
    const Index<Label>& labels() const { return MyLabels; }
    const Index<Image>& sprites() const { return MySprites; }
    const Index<Widget>& widgets() const { return MyWidgets; }

    // Each logs a child that is missing and then does nothing.
    void LabelText(std::string_view target, std::string text);
    void LabelText(std::string_view target, std::string text, Color color);
    void LabelAlpha(std::string_view target, float alpha);
    void SpriteImage(std::string_view target, std::string_view sprite);
    void SpriteImage(std::string_view target, std::string_view sprite, Color color);
    void SpriteAlpha(std::string_view target, float alpha);
    void ButtonVisible(std::string_view target, bool visible, bool enable);
    void ButtonEnable(std::string_view target, bool enabled, bool visible);
    void ButtonSpriteImage(std::string_view target, std::string_view sprite);
    bool ButtonIsEnabled(std::string_view target) const;
    void ChangeWidgetEnable(std::string_view target, bool enabled, bool openmenusound);
    void SpecGOActive(std::string_view child, bool on);

    void ChangeActive(bool isactive);
    void MainEnable(bool isactive);
    void LoadText();

    void SetPosition(Vec2 position);
    void RestoreDefault() { SetPosition(DefaultPosition); }
    // Slides by that offset, covering the share `speed` of the way in each sixtieth of a second.
    void SetTarget(float xoffset, float yoffset, float speed, float delay);
    void FadeOut(float speed) { startFade(FadeOutCor(speed)); }
    void FadeIn(float speed) { startFade(FadeInCor(speed)); }
    void SetAlpha(float alpha);

private:
    static constexpr int noAdjustment = -9999;

    void configure(Fields& fields) override;
    void check(ContentCheck& check) const override;
    void create() override;
    void start() override;

    template <class T>
    T* find(const Index<T>& index, std::string_view target, std::string_view complaint) const;
    Button* findButton(std::string_view target, std::string_view complaint) const;
    Routine DoMove(Vec2 offset, float speed, float delay);
    void startFade(Routine routine);
    Routine FadeOutCor(float speed) { return fade(1, -speed); }
    Routine FadeInCor(float speed) { return fade(0, speed); }
    Routine fade(float alpha, float speed);

    bool HideAtStart = true;
    int adjuststartx = noAdjustment;
    int adjuststarty = noAdjustment;
    bool IndependentMenu = false;
    Index<clickdata> MyButtonData;
    Index<Label> MyLabels;
    Index<Image> MySprites;
    Index<Widget> MyWidgets;
    std::vector<Handle<DragView>> alldragviews;
    std::vector<Handle<Button>> AllButtons;
    Vec2 DefaultPosition;
    std::map<std::string, std::string> defaulttext;
    bool IsMoving = false;
    bool AlphaChange = false;
};
