#include "core/clickdata.h"

#include "core/text/texts.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/popup_list.h"

void clickdata::configure(Fields& fields) {
    fields.read("StatValue0", StatValue0);
    fields.read("StringFTC", StringFTC);
}

void clickdata::GetStats() {
    mybutton = object().get<Button>();
    iname = object().name();
}

// In a popup list, an item with a dollar sign in it is a text key.
void clickdata::start() {
    auto* list = object().get<PopupList>();
    if (!list) return;
    for (std::string& item : list->items)
        if (item.find('$') != std::string::npos) item = texts().FindText(item);
}
