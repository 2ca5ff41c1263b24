// Talking to whoever stands in front of the courier. The courier's talk probe names the target; a chat shows one of
// that character's lines and counts the character toward the rewards for being sociable.
#pragma once

#include "core/feature.h"
#include "engine/scene/signal.h"

#include <vector>

class idlechar;
struct textholder;

class Chat : public Feature {
public:
    // Makes the owner of a talk box the target, or with `clear` drops the target. Story scenes leave it as it is.
    void SetChatBox(const Object* trigger, bool clear);
    void dropTarget();
    // Puts "talk" back on the interact button while someone is the target; false when no one is.
    bool offerTalkAgain();

    // The target was dropped and the interact button with it: whatever is still in reach may offer it again.
    Signal<> targetDropped;
    void OpenChatBox();

    void reset() override;

private:
    void create() override;
    void gatherLines();
    void ChatBoxEnd(idlechar* partner);

    Handle<idlechar> chatboxtarget;
    std::string chatboxcharid;
    std::string chatboxtransformname;
    std::vector<const textholder*> chatboxtext;
};

inline Chat& chat() {
    return feature<Chat>();
}
