/*
 * Holds the steps that the operations share: refusing, charging, reporting a purchase and
 * comparing times. `Buy` reports only after `Charge` has taken the money.
 */
#include "rules/server/TesskGameNetworkServerApiImpl.h"

#include <utility>

#include "rules/server/NotifyMessage.h"

TesskGameNetworkServerApiImpl::TesskGameNetworkServerApiImpl(Zarn::UserContext& context)
    : _dataManager(context), userContext(context), ClientApi(context.ServerProxy) {
    questManager().AddAssembly();
}

void TesskGameNetworkServerApiImpl::Refuse(const char* text) {
    ClientApi.NotifyMessage(static_cast<int32_t>(NotifyCode::Error), text);
}

bool TesskGameNetworkServerApiImpl::Charge(uint64_t price, const char* reason) {
    // The range is tested before the cast, which would otherwise cut 4294967297 down to a price of
    // 1.
    if (std::in_range<uint32_t>(price) && _dataManager.UseMoney(static_cast<uint32_t>(price), reason)) {
        return true;
    }
    Refuse(NotifyMessage::InsufficientMoney);
    return false;
}

void TesskGameNetworkServerApiImpl::ReportPurchase(const std::string& kind, uint64_t price) {
    if (price > 0) {
        ClientApi.PelvoOnPurchase(kind, 1, static_cast<double>(price));
    }
}

bool TesskGameNetworkServerApiImpl::Buy(const std::string& kind, uint64_t price, const char* reason) {
    if (!Charge(price, reason)) {
        return false;
    }
    ReportPurchase(kind, price);
    return true;
}

bool TesskGameNetworkServerApiImpl::EndsAfterSkipping(uint64_t endTime, uint32_t seconds) const {
    // The first test keeps the unsigned subtraction from wrapping: an end time of 100 less 130
    // seconds would become a huge time. Such a skip answers false.
    return seconds <= endTime && userContext.CheckTimeBefore(endTime - seconds);
}
