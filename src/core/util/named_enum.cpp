/*
 * Cuts the macro's member list at comma and blank, keeping declaration order.
 */
#include "core/util/named_enum.h"

#include "engine/platform/parsing.h"

std::vector<std::string_view> splitEnumNames(std::string_view list) {
    return split(list, ", ");
}
