/*
 * Leads the talk at the door through three questions: the customer's name, a greeting and a
 * pleasantry. Each one fills the option labels, waits for DHCSClick to deliver an answer, judges
 * it, and lets `react` change the rating and show the reply. The verdicts gather in `outcome`,
 * together with the scores and the rating from before the talk. Greetings and pleasantries share
 * askLine and differ only in their Topic.
 */
#include "delivery/door/customer_talk.h"

#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/text/texts.h"
#include "core/util/lists.h"
#include "core/util/shuffle.h"
#include "delivery/orders/new_order.h"
#include "delivery/orders/order_rules.h"
#include "driving/drive/drive.h"
#include "engine/platform/random.h"
#include "interface/dialogue/text_box.h"
#include "interface/pages/pages.h"

#include <fmt/core.h>

// One of the two choices among set phrases.
struct CustomerTalk::Topic {
    const char* titleKey;
    const char* lineKey;  // followed by the line's number
    const char* replyKey; // between the reaction and the reply's number
    // Points at the list in the save that holds this topic's recent lines, so one function can
    // serve both topics.
    std::vector<int> miscinfo::*usedLately;
    double pauseBeforeReply;
};

namespace {

constexpr std::string_view page = "TopPanel";
constexpr int openingLines = 9;
constexpr int repliesPerReaction = 4;

// By Reaction.
constexpr std::array reactionSounds{Sound::GoodReaction, Sound::MediumReaction, Sound::BadReaction};
constexpr std::array reactionNames{"good", "medium", "bad"};

// The others have another initial, so only one is right.
std::array<std::string, optionCount> drawNames(const DeliverOrder& order) {
    // The right name starts at index 0 and the loop fills the rest. The shuffle then hides its
    // place.
    std::array<std::string, optionCount> names{customerName(order)};
    for (int decoy = 1; decoy < optionCount; ++decoy) {
        const int firstName = chance().range(0, static_cast<int>(firstNames(order.cgender).size()));
        // A decoy may draw the customer's own first name; leaving out the customer's initial still
        // keeps the two apart.
        names[decoy] = customerName(order.cgender, firstName, RandomExclude(0, initialCount, order.lastInit, chance()));
    }
    Shuffle(names, chance());
    return names;
}

void logScores(const ReactionScores& scores) {
    DevelopmentLog(fmt::format("rating multi: {}, good: {}, medium {}", scores.multiplier, scores.goodreactionscore,
                               scores.mediumreactionscore),
                   LogLevel::System);
}

// The list grows by one line and is then cut back to the newest linesKept, so older lines stop
// counting as used.
void remember(int line, std::vector<int>& used, const char* kind) {
    used.push_back(line);
    if (used.size() <= miscinfo::linesKept) return;
    keepLast(used, miscinfo::linesKept);
    DevelopmentLog(fmt::format("{} used: {}", kind, used.size()), LogLevel::System);
}

} // namespace

void CustomerTalk::create() {
    onClickValue("DHCSClick", [this](int option) { DHCSClick(option); });
}

// The order is taken by value, so the routine has its own copy through all its waits.
Routine CustomerTalk::talkAbout(DeliverOrder order) {
    // Static, because askLine keeps a pointer to the topic while it waits for the player.
    static constexpr Topic greeting{"cstitle2", "greeting", "reaction", &miscinfo::GreetingsUsed, 0.5};
    static constexpr Topic pleasantry{"cstitle4", "pleasant", "pleasant", &miscinfo::PleasantUsed, 0.25};

    co_await textBox().say("dhintro" + std::to_string(chance().range(0, openingLines)));
    // Taken before the first reaction, as `react` changes CustomerRating and the starting value
    // would be lost.
    outcome = {.scores = ReactionScores::with(drive().profile.carstyle, save().CurrentPill),
               .startrating = save().CustomerRating};
    logScores(outcome.scores);
    custname = customerName(order);

    co_await askName(drawNames(order));
    co_await askLine(&greeting, &outcome.greeting);
    co_await askLine(&pleasantry, &outcome.pleasantry);
}

Routine CustomerTalk::askName(Options namestoshow) {
    co_await ask("cstitle3", "cssub2", namestoshow);
    // Compared by text, since the shuffle has moved the names. talkAbout must have set custname
    // first.
    outcome.name = namestoshow[dhcsclickresult] == custname ? Reaction::Good : Reaction::Bad;
    co_await react(outcome.name, "name", 0.5);
}

Routine CustomerTalk::askLine(const Topic* topic, Reaction* verdict) {
    const std::array<int, optionCount> GreetingShown = drawLines(chance());
    Options options;
    for (int option = 0; option < optionCount; ++option)
        options[option] = texts().FindText(topic->lineKey + std::to_string(GreetingShown[option]));
    co_await ask(topic->titleKey, "cssub1", options);

    const int line = GreetingShown[dhcsclickresult];
    *verdict = judgeLine(line, save().*topic->usedLately);
    // Remembered only after the verdict, or the line would already count as used lately when it is
    // judged.
    remember(line, save().*topic->usedLately, topic->lineKey);
    co_await react(*verdict, topic->replyKey, topic->pauseBeforeReply);
}

Routine CustomerTalk::ask(std::string titleKey, std::string subtitleKey, Options options) {
    pages().ChangeLabelText(page, "cstitle", texts().FindText(titleKey));
    pages().ChangeLabelText(page, "cssubstitle", texts().FindText(subtitleKey));
    for (int option = 0; option < optionCount; ++option)
        pages().ChangeLabelText(page, fmt::format("csoption{}text", option), options[option]);
    pages().ChangeWidgetEnable(page, "CSWidget", true);

    dhcsclickactove = true;
    // Emptied for each question, so an earlier answer can't pass for this one.
    dhcsclickresult = -1;
    while (dhcsclickactove) co_await endOfFrame();
}

void CustomerTalk::DHCSClick(int option) {
    // Drops clicks that come when no question is open, such as a second click on the same one, and
    // numbers that would index past the options.
    if (!dhcsclickactove || option < 0 || option >= optionCount) return;
    dhcsclickactove = false;
    dhcsclickresult = option;
    pages().ChangeWidgetEnable(page, "CSWidget", false);
}

Routine CustomerTalk::react(Reaction reaction, std::string subject, double pause) {
    // The enumerators of Reaction must keep the order of the two arrays, good, medium, bad, as
    // this number indexes both.
    const auto kind = static_cast<std::size_t>(reaction);
    sounds().PlayUISound(reactionSounds[kind]);
    save().CustomerRating += outcome.scores.change(reaction);
    // A good reaction to the name gives a key from "goodname0" to "goodname3".
    const std::string chattxt = reactionNames[kind] + subject + std::to_string(chance().range(0, repliesPerReaction));
    co_await seconds(pause);

    // The reply has to be closed before the routine goes on, so the next question doesn't open
    // over it.
    textBox().ShowTextBox(chattxt, TextBox::readingDelay, custname);
    while (textBox().isOpen()) co_await endOfFrame();
    co_await seconds(1);
}

// Closes an open question and forgets its answer; ratings already given stay.
void CustomerTalk::reset() {
    dhcsclickactove = false;
    dhcsclickresult = -1;
    pages().ChangeWidgetEnable(page, "CSWidget", false);
}
