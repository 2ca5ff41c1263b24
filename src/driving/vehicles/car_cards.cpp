/*
 * Maps the four cards of a page to places in the save's list of cars. pageIndex is the only state:
 * carOn works out a car's place from it, and redraw refills the cards, buttons and counter after
 * it or the list has changed.
 */
#include "driving/vehicles/car_cards.h"

#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/text/texts.h"
#include "core/util/text_tools.h"
#include "driving/vehicles/vehicleselect.h"
#include "interface/focus/focus_group.h"
#include "interface/pages/pages.h"

namespace {

std::string optionOf(int card) {
    return "v" + std::to_string(card);
}

int carsOwned() {
    return static_cast<int>(save().CurrentCars.size());
}

} // namespace

void CarCards::showFirstPage() {
    pageIndex = 0;
    redraw();
}

void CarCards::redraw() {
    // cards.at throws if fewer than four cards were set.
    for (int card = 0; card < cardsPerPage; ++card) {
        const std::optional<int> car = carOn(card);
        car ? cards.at(card)->TurnOn(save().CurrentCars[*car]) : cards.at(card)->Hide();
        focus(page).SubEnable(optionOf(card), car.has_value());
    }
    pages().ChangeButtonEnabled(page, "scrollleft", canScrollLeft());
    pages().ChangeButtonEnabled(page, "scrollright", canScrollRight());
    // FindText fills in only the first value, so the second is replaced afterwards.
    const std::string counter = texts().FindText("page", "%value1", pageIndex + 1);
    pages().ChangeLabelText(page, "page", replaceAll(counter, "%value2", std::to_string(pageCount())));
}

void CarCards::scroll(int direction) {
    const bool back = direction == -1;
    if (back ? !canScrollLeft() : !canScrollRight()) return;
    pageIndex += back ? -1 : 1;
    sounds().PlayUISound(Sound::Scroll);
    redraw();
    focus(page).NewPageDownAlt(false);
}

bool CarCards::canScrollRight() const {
    return pageIndex + 1 < pageCount();
}

int CarCards::pageCount() const {
    // Rounds up: four cars make one page and five make two. No cars still count as one page, so
    // the counter reads 1 of 1.
    return std::max((carsOwned() + cardsPerPage - 1) / cardsPerPage, 1);
}

std::optional<int> CarCards::carOn(int card) const {
    const int car = pageIndex * cardsPerPage + card;
    // On the second page card 2 stands for place 6, which exists from seven cars on. Without the
    // check on the card, card 4 of the first page would give a car of the next one.
    return card >= 0 && card < cardsPerPage && car < carsOwned() ? std::optional(car) : std::nullopt;
}

std::optional<int> CarCards::selectedCard() const {
    for (int card = 0; card < cardsPerPage; ++card)
        if (focus(page).SelectedOption == optionOf(card)) return card;
    return std::nullopt;
}
