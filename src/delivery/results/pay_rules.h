// What a delivery pays. It is all worked in single precision, and the order of the steps shows in the last cent.
#pragma once

#include "delivery/door/service_rules.h"

struct DeliverOrder;
struct miscinfo;

// Chances are in per cent.
int hiddenTipChance(const miscinfo& record);
int cashTipChance(const DeliverOrder& order, const TalkOutcome& talk, const miscinfo& record);
// Each is 0 when the customer gives none. The cash tip is a share of the order's pay, hidden tip included.
float drawHiddenTip(const miscinfo& record, Random& random);
float drawCashTip(const DeliverOrder& order, const TalkOutcome& talk, const miscinfo& record, Random& random);

// The share that a bank, doing without the GPS and the brain pill add.
float otherBonus(const miscinfo& record, bool gpsenabled);
// The order's pay already holds the rating bonus once; it counts again here.
float payBeforeCosts(const DeliverOrder& order, float cashtip, float othermulti, const miscinfo& record);
// Takes the drive's costs off the pay, less what the player's own businesses save, and books them in the record. What
// is left may be below zero.
float chargeCosts(float pay, DeliverOrder& order, miscinfo& record);
