// A message that a server could send, from a text that gives only the fields that matter to the test:
// whole_message<client_game::Chat>("str: 'hello'"). The required fields left out get their defaults.
#pragma once

#include "tests/support/DataTest.h"

inline void fill_required_fields(google::protobuf::Message& message) {
    using Field = google::protobuf::FieldDescriptor;
    const google::protobuf::Reflection& fields = *message.GetReflection();
    for (int index = 0; index < message.GetDescriptor()->field_count(); ++index) {
        const Field* field = message.GetDescriptor()->field(index);
        const bool nested = field->cpp_type() == Field::CPPTYPE_MESSAGE;
        if (field->is_repeated()) {
            for (int entry = 0; nested && entry < fields.FieldSize(message, field); ++entry)
                fill_required_fields(*fields.MutableRepeatedMessage(&message, field, entry));
        } else if (nested) {
            if (field->is_required() || fields.HasField(message, field))
                fill_required_fields(*fields.MutableMessage(&message, field));
        } else if (field->is_required()) {
            // An absent field prints as its default, and reading that back makes it present.
            std::string value;
            google::protobuf::TextFormat::PrintFieldValueToString(message, field, -1, &value);
            google::protobuf::TextFormat::ParseFieldValueFromString(value, field, &message);
        }
    }
}

template <class MessageType>
MessageType whole_message(const std::string& text = {}) {
    auto message = partial_message<MessageType>(text);
    fill_required_fields(message);
    return message;
}
