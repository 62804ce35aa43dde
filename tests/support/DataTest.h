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

class DataTest : public testing::Test {
protected:
    DataTest() {
        engine::Files::instance().set_writable_path(folder.path());
        engine::Files::instance().set_search_paths({folder.path()});
    }

    // The singletons read their file once, so these come before any use of them.
    void write_tables(const std::string& text) const {
        auto tables = partial_message<client_game::MetaData>(text);
        for (auto& item : *tables.mutable_item()) item.mutable_vs()->Resize(8, 0);
        folder.write("data/MetaData", tables.SerializePartialAsString());
    }
    void write_texts(const std::string& sections) const {
        folder.write("data/string_define.xml", "<strings>" + sections + "</strings>");
    }

    LogWatch log;
    TempFolder folder;
};
