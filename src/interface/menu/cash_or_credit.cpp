/*
 * Builds the question for a purchase, then books the chosen way of paying in the save. Both steps
 * work out the credit terms from the price, so they must be given the same one, or the sums taken
 * would differ from those shown.
 */
#include "interface/menu/cash_or_credit.h"

#include "core/maingame.h"
#include "core/text/texts.h"
#include "core/util/number_text.h"
#include "core/util/text_tools.h"
#include "engine/platform/formats.h"
#include "interface/hud/top_panel.h"
#include "interface/menu/money_rules.h"

Question cashOrCredit(std::string title, double price) {
    // The rounded sum is also written back, so the text and both checks below use the same amount.
    const double money = save().XXMoney = roundToCents(save().XXMoney);
    const CreditTerms credit = creditTermsFor(price);
    const std::string terms = texts().FindText("creditdesc2", "%value2", formatCurrency(credit.now));
    return {.title = std::move(title),
            .text = texts().FindText("currentmoney", "%value", formatCurrency(money)) + "\n\n" +
                    texts().FindText("creditdesc1", "%value", formatCurrency(price)) + "\n" +
                    replaceAll(terms, "%value3", formatCurrency(credit.later)),
            .left = texts().FindText("cancel"),
            .right = texts().FindText("cashpurchase"),
            .center = texts().FindText("creditpurchase"),
            .rightAllowed = money >= price,
            .centerAllowed = money >= credit.now};
}

bool payAsAnswered(double price, Answer answer) {
    if (answer != Answer::Right && answer != Answer::Center) return false;
    // Cash is expressed as terms with the whole price due now, which lets one path book both ways
    // of paying.
    const CreditTerms terms = answer == Answer::Center ? creditTermsFor(price) : CreditTerms{.now = price};
    miscinfo& record = save();
    // A refusal leaves the save untouched, so the caller may hand over the goods only on true.
    if (record.XXMoney < terms.now) return false;
    record.XXMoney = roundToCents(record.XXMoney - terms.now);
    record.CCDebt = roundToCents(record.CCDebt + terms.later);
    topPanel().UpdateTopPanel();
    return true;
}
