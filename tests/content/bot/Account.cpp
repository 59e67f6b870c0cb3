#include "content/bot/Account.h"

#include "rules/api/TesskGameTypes.h"
#include "rules/quests/QuestManager.h"
#include "rules/server/TesskGameNetworkServerApiImpl.h"

namespace Bot {

Account::Account(uint32_t starter) : server(std::make_unique<TesskGameNetworkServerApiImpl>(context)) {
    // Some operations push records, which takes the record types that a real server registers as it starts.
    TesskGameTypes::GetLiveTypes();
    server->CreateAvatar("试剑人");
    server->SelectSword(starter);
}

const QuestManager& Account::Quests() {
    return context.questManager<QuestManager>();
}

void Account::SendData(const std::string& method, const Zarn::Arguments& args) {
    if (method == "NotifyMessage") {
        refusals.push_back(args.at(1).AsString());
    }
}

}  // namespace Bot
