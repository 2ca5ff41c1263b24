// The top panel's reminder of where the run's food waits, and then of getting back to the car.
#pragma once

// Shows the restaurant and the deadline of the order that is still to be picked up; hides the widget when there is
// none.
void showOrderToPickUp();
void showReturnToCar();
void hideOrderWidget();

// Shows the address and the deadline of the order being delivered.
void showDropOffWidget();
void hideDropOffWidget();
