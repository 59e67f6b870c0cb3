/*
 * Checks the sign-in rewards, the store goods and the payment products, and adds a finding for
 * each broken rule it meets. CheckOffers is the entry point: sign-in rows are compared with a
 * fixed set of expected days, goods are tested row by row, and payments need only distinct indexes
 * and product ids. The parts share nothing but the tables, which they only read, and the findings.
 */
#include "packer/checks/Checks.h"
#include "packer/checks/Common.h"

namespace Packer {
namespace {

void CheckSignIns(const Tables& tables, Findings& findings) {
    constexpr uint16_t LongestMonth = 31;
    using Day = std::pair<std::string, uint16_t>;
    const auto subject = [&](const Day& day) {
        return Subject(findings, "DAILY_REWARD_CONFIG", fmt::format("{}.{}", day.first, day.second));
    };

    // Holds 35 pairs, the 31 days of a month and four running-day counts, and serves both to
    // reject rows and to find absent ones.
    std::set<Day> shown;
    for (uint16_t day = 1; day <= LongestMonth; ++day) {
        shown.emplace(DAILY_REWARD_CONFIG::DayOfMonthTag, day);
    }
    for (const int run : {2, 7, 14, 28}) {
        shown.emplace(DAILY_REWARD_CONFIG::RunningDaysTag, run);
    }
    std::set<Day> missing = shown;
    for (const auto& reward : tables.signIns) {
        const Day day(reward.Tag, reward.Index);
        // Erasing a day that is not expected, or is already gone, does nothing, so after the loop
        // `missing` holds just the days without a row.
        missing.erase(day);
        subject(day).Require(shown.contains(day), "Index", "must be MONTH 1 to 31, or DAILY 2, 7, 14 or 28");
        RequireItem(tables, subject(day), "ItemId", reward.ItemId);
        subject(day).Require(reward.Count > 0, "Count", "must be above 0");
    }
    for (const Day& day : missing) {
        subject(day).Fail("Index", "has no record");
    }
}

void CheckGoods(const Tables& tables, const STORE_CONFIG& offer, const Subject& subject) {
    subject.RequireText(offer.Des, "Des");
    subject.Require(offer.Amount > 0, "Amount", "must be above 0");
    subject.RequireText(offer.GoodsId, "GoodsId");
    for (const uint32_t item : RequireItems(tables, subject, "GoodsId", offer.GoodsId)) {
        subject.Require(!tables.FindSword(item), "GoodsId",
                        "must hold no sword: the store ignores the collection's limit");
    }
}

}  // namespace

void CheckOffers(const Tables& tables, Findings& findings) {
    CheckSignIns(tables, findings);
    RequireDistinct(findings, "STORE_CONFIG", tables.goods, &STORE_CONFIG::Index, "Index");
    for (const auto& offer : tables.goods) {
        CheckGoods(tables, offer, Subject(findings, "STORE_CONFIG", std::to_string(offer.Index)));
    }
    RequireDistinct(findings, "PAYMENT_CONFIG", tables.payments, &PAYMENT_CONFIG::Index, "Index");
    RequireDistinct(findings, "PAYMENT_CONFIG", tables.payments, &PAYMENT_CONFIG::ProductId, "ProductId");
}

}  // namespace Packer
