#include "core/util/named_enum.h"

#include "core/util/text_tools.h"

std::vector<std::string_view> splitEnumNames(std::string_view list) {
    return split(list, ", ");
}
