// What the heads-up display shows, worked out from the state of play alone.
#pragma once

#include <optional>
#include <string>

struct PlayState;
struct miscinfo;

// "9:05 A.M.", from hours 0 to 23.
std::string IntToTime(int hours, int minutes);

struct Tip {
    std::string key;
    float height = 0;
    // The restaurant whose name stands for "%name" in the text.
    std::optional<int> restaurant;
};

// None while something else has the player's attention. With tips off they still show until the first delivery.
std::optional<Tip> chooseTip(const PlayState& play, const miscinfo& record, bool tipsOn);
// The tip of the place, which shows whenever nothing else has the player's attention there.
std::optional<Tip> standingTip(const PlayState& play, const miscinfo& record, bool tipsOn);

// The menu button is always there.
struct MainButtons {
    bool order = false;
    bool build = false;
};

MainButtons chooseMainButtons(const PlayState& play);
