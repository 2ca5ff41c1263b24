// How a record gets its starting state, and what the car dealer has in stock.
#pragma once

#include "core/save/miscinfo.h"
#include "core/save/town_ids.h"

class Random;

// Runs every time a game begins. It adds the land, plots and rooms that the record lacks; a record that was never set
// up also gets its calendar, money, debts and first car.
void SetBasics(miscinfo& record, const TownIds& town, Random& random, Date today, bool testMoney = false);
// Up to four first-tier models, none of which the player owns.
void CreateCarsForSale(miscinfo& record, Random& random);
// A small car, well used.
DriveCar drawFirstCar(Random& random);
