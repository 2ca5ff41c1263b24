/*
 * Turns small YAML texts into the table that the game reads and compares its lines, or the place
 * that an error names.
 */
#include "bake/content_error.h"
#include "bake/data/yaml_source.h"
#include "bake/text/text_bake.h"

#include <gmock/gmock.h>

namespace {

std::string tableOf(const std::string& source) {
    return bake::textTable({bake::parseYaml(source, "a.yaml")});
}

TEST(TextBake, OnlyTheFirstPageOfAChatLineCarriesTheTag) {
    // The second chat line has two pages, so cook_chat2 links to cook_chat2_2, which has no tag of
    // its own. Al speaks wherever a page doesn't name somebody else.
    EXPECT_THAT(tableOf("zed: \"A\\nB\"\ncook: {speaker: Al, chat: [Hi, [One, {text: Two, speaker: Bo}]]}"),
                testing::EndsWith("\r\n"
                                  R"({"iname":"zed","maintext":"A\nB"})"
                                  "\r\n"
                                  R"({"iname":"cook_chat1","maintext":"Hi","charport":"Al","tags":["cook"]})"
                                  "\r\n"
                                  R"({"iname":"cook_chat2","maintext":"One","charport":"Al","tags":["cook"],)"
                                  R"("keylink":"cook_chat2_2"})"
                                  "\r\n"
                                  R"({"iname":"cook_chat2_2","maintext":"Two","charport":"Bo"})"
                                  "\r\n"));
}

TEST(TextBake, RejectsRepeatedKeysAndDanglingLinks) {
    for (const char* source : {"a: {pages: [x, y]}\na_2: z", "a: x\nb: {text: y, next: c}", "a: x\nb: {txet: y}"})
        EXPECT_THAT([&] { tableOf(source); },
                    testing::ThrowsMessage<bake::ContentError>(testing::StartsWith("a.yaml:2: ")));
}

} // namespace
