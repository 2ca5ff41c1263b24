// A bar that fills, made of layered images and two captions. Only `fillbarmain` must be given in the scene.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

#include <string>

class Image;
class Label;

class fillbar : public Component {
public:
    void SetFill(float value);
    void SetText(std::string maintext);
    void SetText(std::string maintext, std::string subtext);
    void SetText(std::string maintext, std::string subtext, Color maincolor, Color subcolor);
    void SetSubText(std::string subtext);

private:
    void configure(Fields& fields) override;
    void create() override;

    int startlayer = 0;
    float startvalue = 0;
    std::string DefaultText;
    std::string DefaultSubText;
    Handle<Image> backbg0;
    Handle<Image> backbg1;
    Handle<Image> fillbarmain;
    Handle<Image> fillbarwedge;
    Handle<Image> topoverlay;
    Handle<Label> Maintext;
    Handle<Label> SubText;
    bool UseBackBG0 = true;
    bool ShowWedge = true;
};
