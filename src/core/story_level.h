// The steps of the opening story, as a record's `StoryLevel` counts them.
#pragma once

struct Story {
    static constexpr int NotBegun = 0;
    // The mentor has spoken. The order screen can't be left, and its offer can't be refused.
    static constexpr int FirstOrderAwaited = 1;
    static constexpr int FirstOrderAccepted = 2;
    static constexpr int FirstRunBegun = 3;
    static constexpr int NeighbourhoodShown = 4;
};
