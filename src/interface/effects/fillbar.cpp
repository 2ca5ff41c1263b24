/*
 * Stacks the images and captions of a bar by depth, sets its starting fill and texts, and passes
 * later changes on to them. Every part but the main image may be absent, so each use of the others
 * is checked first.
 */
#include "interface/effects/fillbar.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

void fillbar::configure(Fields& fields) {
    fields.read("startlayer", startlayer);
    fields.read("startvalue", startvalue);
    fields.read("DefaultText", DefaultText);
    fields.read("DefaultSubText", DefaultSubText);
    fields.read("backbg0", backbg0);
    fields.read("backbg1", backbg1);
    fields.require("fillbarmain", fillbarmain);
    fields.read("fillbarwedge", fillbarwedge);
    fields.read("topoverlay", topoverlay);
    fields.read("Maintext", Maintext);
    fields.read("SubText", SubText);
    fields.read("UseBackBG0", UseBackBG0);
    fields.read("ShowWedge", ShowWedge);
}

void fillbar::create() {
    int depth = startlayer;
    for (Image* layer : {backbg0, backbg1, fillbarmain, fillbarwedge, topoverlay}) {
        if (layer) layer->setDepth(depth);
        // Counts on even where a layer is absent, so each keeps its place: with startlayer 10 the
        // main image is at 12 whether or not the backgrounds exist, and both captions are at 15.
        ++depth;
    }
    for (Label* caption : {Maintext, SubText})
        if (caption) caption->setDepth(depth);

    if (backbg0) backbg0->setEnabled(UseBackBG0);
    if (fillbarwedge) fillbarwedge->setEnabled(ShowWedge);
    SetFill(startvalue);
    // An empty default leaves the label's own text alone, whereas an empty string given to SetText
    // later does reach the label.
    if (!DefaultText.empty()) SetText(DefaultText);
    if (!DefaultSubText.empty()) SetSubText(DefaultSubText);
}

void fillbar::SetFill(float value) {
    fillbarmain->setFillAmount(value);
    // A wedge switched off by ShowWedge isn't kept up to date with the fill.
    if (fillbarwedge && ShowWedge) fillbarwedge->setFillAmount(value);
}

void fillbar::SetText(std::string maintext) {
    if (Maintext) Maintext->setText(std::move(maintext));
}

void fillbar::SetSubText(std::string subtext) {
    if (SubText) SubText->setText(std::move(subtext));
}

void fillbar::SetText(std::string maintext, std::string subtext) {
    SetText(std::move(maintext));
    SetSubText(std::move(subtext));
}

void fillbar::SetText(std::string maintext, std::string subtext, Color maincolor, Color subcolor) {
    // Colours change even when the texts stay the same; an absent caption is passed over.
    if (Maintext) Maintext->setColor(maincolor);
    if (SubText) SubText->setColor(subcolor);
    SetText(std::move(maintext), std::move(subtext));
}
