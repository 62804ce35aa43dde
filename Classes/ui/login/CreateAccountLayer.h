// Creates an account from a typed name and password. The log-in scene takes both over when the server agrees.
#pragma once

#include "Classes/ui/kit/Screen.h"

class CreateAccountLayer : public Popup {
public:
    bool init() override;

    const std::string& account_name() const { return _account->text(); }
    const std::string& password() const { return _password->text(); }

private:
    void create_account_ok_button_click();

    TextField* _account = nullptr;
    TextField* _password = nullptr;
};
