#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Zarn {

/// An answer of the platform: a JSON array of arguments for the named method of the named receiver.
struct PlatformMessage {
    std::string objectName;
    std::string methodName;
    std::string message;
};

/// The services of the store or channel through which the game is played: login, named values, actions and payment.
class IPlatform {
public:
    virtual ~IPlatform() = default;

    /// Once ready, the platform reports the value "Inited" as "true".
    virtual void Init(const std::string& configPath) = 0;
    /// Answers once, later: error text, auth type, auth data, auth id.
    virtual void Login(const std::string& objectName, const std::string& methodName) = 0;
    virtual void Logout() = 0;
    virtual void SetValue(const std::string& name, const std::string& value) = 0;
    /// Empty if there is none.
    virtual std::string GetValue(const std::string& name) = 0;
    virtual void Action(const std::string& action, const std::string& args) = 0;
    virtual void ProcessPayment(const std::string& paymentUrl) = 0;
    /// Answers once, later, with an error text; the empty one means success.
    virtual void Pay(const std::string& objectName, const std::string& methodName, const std::string& productId,
                     int32_t price, int32_t count) = 0;
    /// The answers since the last call. Asked once a frame.
    virtual std::vector<PlatformMessage> TakeMessages() = 0;
};

/// The platform where there is none: ready at once, with one local account, and no way to pay.
class DesktopPlatform : public IPlatform {
public:
    void Init(const std::string& configPath) override;
    void Login(const std::string& objectName, const std::string& methodName) override;
    void Logout() override {}
    void SetValue(const std::string& name, const std::string& value) override { values[name] = value; }
    std::string GetValue(const std::string& name) override { return values[name]; }
    void Action(const std::string&, const std::string&) override {}
    void ProcessPayment(const std::string&) override {}
    void Pay(const std::string& objectName, const std::string& methodName, const std::string& productId, int32_t price,
             int32_t count) override;
    std::vector<PlatformMessage> TakeMessages() override;

protected:
    void Answer(const std::string& objectName, const std::string& methodName, const std::vector<std::string>& texts);

private:
    std::map<std::string, std::string> values;
    std::vector<PlatformMessage> answers;
};

}  // namespace Zarn
