// The frame that the plot menu and the furnishing menu share. It has three layers: a list of kinds, the entries of one
// kind by price, and one entry previewed in the world above a bar that asks whether to buy it. The frame shows the
// layers and their rows; what is listed, previewed and bought is up to each menu.
#pragma once

#include "core/feature.h"
#include "core/play_state.h"
#include "engine/math/color.h"

#include <algorithm>
#include <optional>

struct Sprite;
class Widget;

class CatalogueMenu : public Feature {
public:
    enum class Layer { Closed, Kinds, Entries, Preview };

    // A focus group whose options are `prefix` and a number, laid out in columns.
    struct List {
        const char* group;
        const char* prefix;
        const char* labelPrefix;
        int capacity;
        int perColumn;
    };

    struct Parts {
        const char* page;
        List kinds;
        List entries;
        const char* confirmBar;
        bool PlayState::*isOpen;
    };

    const Parts parts;

    Layer layer() const { return shownLayer; }
    bool canPurchase() const { return shownLayer == Layer::Preview && affordable; }

    void reset() override;

protected:
    // The few words at the end of a row: a price, or why it can't be chosen.
    struct Note {
        std::string text;
        Color color;
    };

    struct Row {
        std::string name;
        const Sprite* icon = nullptr;
        Note note;
        bool enabled = true;
    };

    explicit CatalogueMenu(const Parts& names) : parts(names) {}

    static Note priceNote(int price);
    static Note plainNote(std::string_view key);
    // Of equal prices the earlier stays first.
    template <class Entry, class Price>
    static void sortByPrice(std::vector<Entry>& entries, Price price) {
        std::ranges::stable_sort(entries, {}, price);
    }

    void configure(Fields& fields) override;
    // The handler acts only at that layer, and gets the number of the clicked row.
    void onClickAt(Layer at, std::string name, std::function<void(int)> handler);

    // Takes the walking controls away, and selects the first kind that can be chosen.
    void open(std::string heading, const std::vector<Row>& kinds);
    // `spareColumns` widen the window, for texts beside the rows.
    void showEntries(std::string heading, const std::vector<Row>& entries, int spareColumns = 0);
    // Without a price, it is the player's already. `place` is where it stands in the world.
    void showPreview(const std::string& name, std::optional<int> price, Vec2 place);
    void leavePreview();
    // From the entries to the kinds, and from those out of the menu.
    void goBack();
    void close(bool playsound);

private:
    // What the window shows at one layer.
    struct Sheet {
        std::string heading;
        int columns = 1;
        int rows = 1;
    };

    Sheet fill(const List& list, std::string heading, const std::vector<Row>& rows) const;
    void showLayer(Layer next);
    void showSheet(const List& list, const Sheet& sheet) const;
    void showHints() const;
    void keepBarClearOf(Vec2 place);

    Handle<Widget> window;
    Handle<Object> bar;
    // The window's size without any rows, and the room that a row takes.
    Vec2 windowRim;
    Vec2 rowPitch;

    Layer shownLayer = Layer::Closed;
    bool affordable = false;
    float barLift = 0;
    Sheet kindSheet;
    Sheet entrySheet;
};
