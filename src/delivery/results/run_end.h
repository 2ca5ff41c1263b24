// What follows a delivery's results: its rewards, and then the run's second house or the way home.
#pragma once

#include "engine/routines/routine.h"

struct DeliverOrder;
struct TalkOutcome;

void grantDeliveryRewards(const DeliverOrder& order, const TalkOutcome& talk);
void beginSecondDelivery();
// Ends the run, lets a quarter of an hour pass, brings the mail and saves.
Routine goHome();
