#include "core/clickdata.h"

#include "engine/scene/fields.h"

void clickdata::configure(Fields& fields) {
    fields.read("StatValue0", StatValue0);
    fields.read("StringFTC", StringFTC);
}
