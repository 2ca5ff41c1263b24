/*
 * Fills the active room with the furniture that its saved record names. Entering an area with a
 * house id runs BuildHouseObjects, which pairs each recorded kind with a slot of the room and lets
 * furnish put a catalogue copy there. The catalogue is gathered once, in create, so findPiece
 * finds nothing before that.
 */
#include "town/house/house.h"

#include "core/maingame.h"
#include "core/util/debug_log.h"
#include "engine/scene/scene.h"
#include "town/areas/areas.h"

void House::create() {
    AllHouseCustumObjects = scene().templatesWith<HouseCustumObject>();
    areas().areaEntered.connect(this, [this](const restholder& area) {
        if (area.HomeCustumId != HouseCustumId::None) BuildHouseObjects();
    });
}

const Template* House::findPiece(std::string_view id) const {
    for (const Template* entry : AllHouseCustumObjects)
        if (entry->get<HouseCustumObject>()->uniqueid == id) return entry;
    return nullptr;
}

void House::BuildHouseObjects() const {
    const restholder& room = *areas().ActiveInterior;
    const HouseCustum* record = save().findRoom(room.HomeCustumId);
    if (!record) return DebugLog("0 house objects for " + room.name, LogLevel::Always);

    for (std::size_t index = 0; index < record->ObjectID.size(); ++index) {
        // The two lists run in parallel: ObjectCurrent names, at the same index, the piece for
        // this kind, so it must be at least as long as ObjectID.
        const HouseItemType kind = record->ObjectID[index];
        if (HouseObjectPlacement* slot = room.findSlot(kind))
            furnish(*slot, record->ObjectCurrent[index]);
        else
            DebugLog(room.name + " missing " + std::string(nameOf(kind)), LogLevel::Always);
    }
}

void House::furnish(HouseObjectPlacement& slot, const std::string& id) const {
    if (slot.CurrentObject && slot.CurrentObject->uniqueid == id) return;
    const Template* entry = findPiece(id);
    // An id that no catalogue entry has leaves the slot empty.
    slot.replace(entry ? &slot.setUp(*entry) : nullptr);
    slot.DoSort();
}

void House::clearFurniture() const {
    for (const restholder* room : areas().AllHouseRooms)
        for (HouseObjectPlacement* slot : room->HousePlacements) slot->replace(nullptr);
}
