// The owned cars on a page of four cards, with paging. The page has a focus group of its own name with the options "v0"
// to "v3", the buttons "scrollleft" and "scrollright", and the label "page".
#pragma once

#include "engine/scene/handle.h"

#include <optional>
#include <string_view>
#include <vector>

class vehicleselect;

class CarCards {
public:
    static constexpr int cardsPerPage = 4;

    explicit CarCards(std::string_view pageName) : page(pageName) {}

    std::vector<Handle<vehicleselect>> cards;

    void showFirstPage();
    void redraw();
    // -1 is back and anything else forward. Past either end nothing happens.
    void scroll(int direction);
    bool canScrollLeft() const { return pageIndex > 0; }
    bool canScrollRight() const;

    // The place among the owned cars of the car on that card; empty when the card shows none.
    std::optional<int> carOn(int card) const;
    // The card that has the focus, if one has.
    std::optional<int> selectedCard() const;

private:
    int pageCount() const;

    std::string_view page;
    int pageIndex = 0;
};
