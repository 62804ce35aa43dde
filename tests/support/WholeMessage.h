// A message that a server could send, from a text that gives only the fields that matter to the test:
// whole_message<client_game::Chat>("str: 'hello'"). The required fields left out get their defaults.
#pragma once

#include "tests/support/DataTest.h"

template <class MessageType>
MessageType whole_message(const std::string& text = {}) {
    auto message = partial_message<MessageType>(text);
    fill_required_fields(message);
    return message;
}
