/*
 * Loads the text table and the three lists of names from the asset folder, and checks text keys
 * for scene components. `create` runs the loading, and an empty table or list ends it with an
 * AssetError.
 */
#include "core/text/texts.h"

#include "engine/engine.h"
#include "engine/platform/asset_error.h"
#include "engine/platform/files.h"
#include "engine/scene/content_check.h"

namespace {

std::string readResource(const std::string& name) {
    // "text/nhnames" becomes the asset folder followed by "/text/nhnames.txt".
    return readAsset(engine().assetFolder() + "/" + name + ".txt");
}

std::vector<std::string> readNames(const std::string& resource) {
    std::vector<std::string> names = readNameList(readResource(resource));
    // Code that picks a name can thus count on there being one.
    if (names.empty()) throw AssetError("The list of names " + resource + " is empty.");
    return names;
}

} // namespace

void Texts::checkKey(ContentCheck& check, std::string_view keyname) const {
    check.expect(keyname.empty() || has(keyname), "text key", keyname);
}

void Texts::LoadText() {
    read(readResource("text/generaltext"));
    if (entries().empty()) throw AssetError("The text table is damaged.");
    cnamesM = readNames("text/cnamesM");
    cnamesF = readNames("text/cnamesF");
    AllNHNameList = readNames("text/nhnames");
}
