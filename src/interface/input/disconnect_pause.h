// When a pad is lost the whole game stands still behind a notice, until that pad is back, Confirm is pressed or the
// notice's button is clicked. Afterwards everything goes on as if nothing had happened.
#pragma once

#include "core/feature.h"

class DisconnectPause : public Feature {
private:
    void create() override;
    void start() override;
    void cremoved(const std::string& device);
    Routine DisconnectPauseCor();

    std::string dcawaitc;
};
