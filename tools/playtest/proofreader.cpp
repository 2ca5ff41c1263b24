/*
 * Goes through the labels on the screen and checks each pairing of label and text once. Texts are
 * collected whether or not they have a fault, and faults are worded with their page and child.
 * Sets keep repeats out.
 */
#include "playtest/proofreader.h"

#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "playtest/screen.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

// In layout units, which are pixels at 1280x720.
constexpr float smallestLegibleSize = 14;
// A text that has shrunk further than this looks wrong beside its neighbours, unless it is still a headline.
constexpr float mostShrinking = 0.7F;
constexpr float headlineSize = 28;

// A percent sign counts only with a small letter right after it, so "50% off" and "100%" pass.
bool holdsPlaceholder(const std::string& text) {
    for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1))
        if (text[at + 1] >= 'a' && text[at + 1] <= 'z') return true;
    return false;
}

// The first fault found is the one reported; size is judged only for text that fits.
std::string faultOf(const Label& label) {
    if (holdsPlaceholder(label.text())) return "a placeholder is left";
    const TextLayout layout = ui().layOut(label);
    if (!layout.fits) return "clipped";
    const float size = static_cast<float>(layout.fontSize) / ui().screen().scale();
    const auto meant = static_cast<float>(label.styleAt(1).fontSize);
    // The limit for a meant size of 30 is 21; for 60 it is 28 rather than 42, and for 16 it is 14
    // rather than 11.2.
    if (size < std::clamp(meant * mostShrinking, smallestLegibleSize, headlineSize))
        return fmt::format("size {} of {}", size, meant);
    return {};
}

} // namespace

void Proofreader::look() {
    for (const Widget* widget : ui().widgetsOnScreen())
        if (const auto* label = dynamic_cast<const Label*>(widget)) read(*label);
}

void Proofreader::read(const Label& label) {
    // A label is read again once its text changes.
    if (label.text().empty() || !judged.emplace(&label, label.text()).second) return;
    texts.insert(label.text());
    if (const std::string fault = faultOf(label); !fault.empty())
        found.insert(
            fmt::format("{}/{}: {}: \"{}\"", pageOf(label.object()), label.object().name(), fault, label.text()));
}
