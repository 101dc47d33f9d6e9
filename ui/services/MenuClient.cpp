#include "ui/services/MenuClient.h"

MenuClient::~MenuClient() = default;

void MenuClient::AddMenuHandler(const QString& name, Handler handler) { handlers_.insert(name, std::move(handler)); }

bool MenuClient::HasMenuHandler(const QString& name) const { return handlers_.contains(name); }

bool MenuClient::RunMenuHandler(const QString& name)
{
    auto it = handlers_.constFind(name);
    if (it == handlers_.constEnd() || !*it)
        return false;
    // A copy: the handler may rebind or destroy its window.
    Handler handler = *it;
    return handler();
}
