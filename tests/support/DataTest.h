// A fixture for code that reads the data files: it finds only the files that the test writes.
#pragma once

#include <client_game.pb.h>
#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

#include "Engine/io/Files.h"
#include "tests/support/LogWatch.h"
#include "tools/support/TempFolder.h"

// A message from the text format, which may leave required fields out.
template <class Message>
Message partial_message(const std::string& text) {
    Message message;
    google::protobuf::TextFormat::Parser parser;
    parser.AllowPartialMessage(true);
    EXPECT_TRUE(parser.ParseFromString(text, &message)) << text;
    return message;
}

// The required fields left out get their defaults.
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

class DataTest : public testing::Test {
protected:
    DataTest() {
        engine::Files::instance().set_writable_path(folder.path());
        engine::Files::instance().set_search_paths({folder.path()});
    }

    // The singletons read their file once, so these come before any use of them. The tables are whole, as the
    // game writes them, and so stand in front of any packaged ones.
    void write_tables(const std::string& text) const {
        auto tables = partial_message<client_game::MetaData>(text);
        for (auto& item : *tables.mutable_item()) item.mutable_vs()->Resize(8, 0);
        fill_required_fields(tables);
        folder.write("data/MetaData", tables.SerializePartialAsString());
    }
    void write_texts(const std::string& sections) const {
        folder.write("data/string_define.xml", "<strings>" + sections + "</strings>");
    }

    LogWatch log;
    TempFolder folder;
};
