#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/livedata/UserContext.h"
#include "rules/api/ITesskGameNetworkServerApi.h"
#include "rules/livedata/LiveDataCommon.h"

class QuestManager;

namespace Bot {

/// A new character on a server of its own, with no client and no save file. Everything changes through `Server`.
class Account final : private Zarn::IServerProxy {
public:
    explicit Account(uint32_t starter);

    ITesskGameNetworkServerApi& Server() { return *server; }
    const LiveDataCommon& Data() const { return data; }
    const QuestManager& Quests();
    template <class Record>
    std::vector<std::shared_ptr<Record>> All() const {
        return context.GetEnumerable<Record>().ToVector();
    }

    /// The texts of the operations that the server has refused.
    std::vector<std::string> refusals;

private:
    void SendData(const std::string& method, const Zarn::Arguments& args) override;
    void Log(const std::string&, const std::vector<std::string>&) override {}
    void Consume(uint32_t, const std::string&) override {}
    void AddMoney(uint32_t, const std::string&) override {}

    Zarn::UserContext context{*this};
    LiveDataCommon data{context};
    std::unique_ptr<ITesskGameNetworkServerApi> server;
};

}  // namespace Bot
