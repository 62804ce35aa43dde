// Writes the fuzzers' starting inputs, one folder each, from the baked assets, the sandbox's battles and
// replies.txt:  fuzz-seeds ASSETS REPLIES OUT
#include <client_game.pb.h>
#include <common.pb.h>
#include <google/protobuf/descriptor.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Sandbox/Random.h"
#include "Sandbox/Tables.h"
#include "Sandbox/battle/Attributes.h"
#include "Sandbox/battle/Battle.h"
#include "Shared/Frame.h"
#include "tools/fuzz/Replies.h"

namespace {

namespace fs = std::filesystem;
namespace pb = google::protobuf;

// Reads the whole file as raw bytes, and an empty file gives an empty string. A file that can't be
// opened throws, which ends the run in main with exit code 1.
std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

// Makes the folder, with its parents, on the first write to it. A seed of the same name is
// replaced, but seeds that an earlier run left under other names stay.
void write(const fs::path& folder, const std::string& name, std::string_view bytes) {
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary) << bytes;
}

void frame_streams(const fs::path& out) {
    const fs::path folder = out / "frame_reader";
    write(folder, "one", encode_frame(GameCommand::numerical_change, "some body"));
    write(folder, "keep_alive", encode_frame(KEEP_ALIVE_CMD) + encode_frame(GameCommand::chat, "hello"));
    // Three frames in a row: no body, a body of one byte, and one of 300 bytes, a length that
    // doesn't fit in a single byte.
    write(folder, "several",
          encode_frame(GameCommand::log_on) + encode_frame(GameCommand::sales, "x") +
              encode_frame(GameCommand::bag_change, std::string(300, 'b')));
    // Only the first 12 bytes are kept. The body alone has 13 characters, so a frame that carries
    // it as it stands loses its end.
    write(folder, "cut_short", encode_frame(GameCommand::mail_incoming, "a longer body").substr(0, 12));
    // Command 6 stands between two chat frames, so the seed has input both before and after it.
    write(folder, "refused",
          encode_frame(GameCommand::chat, "a") + encode_frame(6, "b") + encode_frame(GameCommand::chat, "c"));
}

// Sides of the sandbox's heroes, with a tactic each, as its arena would have them fight.
sandbox::battle::Side random_side(const sandbox::Tables& tables, const std::string& owner,
                                  sandbox::Random& random) {
    using namespace sandbox::battle;
    // Values in braces are worked out from left to right, so the tactic is drawn before its level.
    // Changing the order of the draws changes the sides that a given seed yields.
    Side side{.owner_id = owner, .tactic_id = random.between(9, 17), .tactic_level = random.between(1, 30)};
    const auto& heroes = tables.all().chess();
    const int count = random.between(3, 9);
    // The second condition also covers an empty hero table: the loop isn't entered, so no hero is
    // drawn from an empty range. The draws are independent, so a side can hold the same hero
    // twice.
    for (int cell = 0; cell < count && cell < heroes.size(); ++cell) {
        const auto& hero = heroes.Get(random.between(0, heroes.size() - 1));
        // Cells fill one column after another. With three rows, cell 4 lands in row 1 (4 % 3) of
        // column 1 (4 / 3), so no two units share a cell.
        side.units.push_back({.hero_id = hero.id(),
                              .row = cell % grid_rows,
                              .col = cell / grid_rows,
                              .quality = hero.qualitybegin(),
                              .skill_id = hero.powerfulskillid(),
                              .attributes = base_attributes(hero, random.between(1, 40), hero.qualitybegin()),
                              .worn_item_ids = {}});
    }
    return side;
}

void battle_records(const fs::path& assets, const fs::path& out) {
    const fs::path folder = out / "battle_records";
    write(folder, "opening", read(assets / "data/OpenStageFight"));
    const sandbox::Tables tables(assets / "data/MetaData");
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        // A new generator for each battle keeps the sides of arena4 independent of the battles
        // before it. Both sides draw from it in turn, so left has to come before right to get the
        // same pair again.
        sandbox::Random random(seed);
        const auto left = random_side(tables, "left", random);
        const auto right = random_side(tables, "right", random);
        write(folder, "arena" + std::to_string(seed),
              sandbox::battle::fight(tables, left, right, seed).record.SerializeAsString());
    }
}

// The kind comes first: see DataFiles.cpp.
void data_files(const fs::path& assets, const fs::path& out) {
    // The kinds written below are 0 for the tables, 1 for layouts, 2 for plain XML documents, 3 to
    // 11 for files with their own reader and 12 for the version file. A number changed here must
    // change in the fuzzer too.
    const fs::path folder = out / "data_files";
    // A few rows of each table: the whole file makes every run of the fuzzer slow.
    client_game::MetaData tables;
    if (!tables.ParseFromString(read(assets / "data/MetaData"))) throw std::runtime_error("damaged tables");
    const pb::Reflection& fields = *tables.GetReflection();
    for (int index = 0; index < tables.GetDescriptor()->field_count(); ++index) {
        const pb::FieldDescriptor* const table = tables.GetDescriptor()->field(index);
        // FieldSize and RemoveLast work on repeated fields only. Rows go from the end, so a table
        // of 50 keeps its first three and one of two rows stays whole.
        if (!table->is_repeated()) continue;
        while (fields.FieldSize(tables, table) > 3) fields.RemoveLast(&tables, table);
    }
    // The kind is a char, not a string literal: "\0" would count as an empty string and add no
    // byte.
    write(folder, "tables", '\0' + tables.SerializeAsString());
    // A layout that isn't among the assets is skipped, while a file missing from the list of own
    // readers makes read throw.
    for (const char* layout : {"scene/main_ui/help.ExportJson", "scene/login_ui/loading.ExportJson",
                               "scene/login_ui/update.ExportJson", "scene/main_ui/recruit_soul.ExportJson"})
        if (fs::exists(assets / layout))
            write(folder, fs::path(layout).stem().string(), '\1' + read(assets / layout));
    // Each data file as its own reader takes it, and the XML ones also as plain documents.
    const std::pair<const char*, char> own_readers[] = {
        {"guide.xml", 3},         {"help.xml", 4},      {"story.xml", 5},
        {"string_define.xml", 6}, {"broadcast.xml", 7}, {"name.csv", 8},
        {"config.xml", 9},        {"dialog.csv", 10},   {"font.xml", 11}};
    for (const auto& [name, kind] : own_readers) write(folder, name, kind + read(assets / "data" / name));
    // An XML file with its own reader is written twice, as guide.xml with kind 3 and as
    // document_guide.xml with kind 2. The prefix keeps the second from replacing the first.
    for (const auto& entry : fs::directory_iterator(assets / "data"))
        if (entry.path().extension() == ".xml")
            write(folder, "document_" + entry.path().filename().string(), '\2' + read(entry.path()));
    write(folder, "version_info.ini", '\x0c' + read(assets / "version_info.ini"));
}

// The smallest of the baked PNGs: a fuzzer's runs are quicker on small files.
void pictures(const fs::path& assets, const fs::path& out) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(assets))
        if (entry.path().extension() == ".png") files.push_back(entry.path());
    // The path breaks ties between files of equal size, so the choice doesn't depend on the order
    // in which the directory is walked.
    std::ranges::sort(files, {}, [](const fs::path& file) { return std::pair(fs::file_size(file), file); });
    // With fewer than six pictures, a plain resize to 6 would add empty paths to the list.
    files.resize(std::min<std::size_t>(files.size(), 6));
    for (const fs::path& file : files) {
        // The path below the assets becomes a flat name, as ui/a/b.png becomes ui_a_b.png.
        // Pictures of the same name in different folders stay apart, and no subfolder has to
        // exist.
        std::string name = fs::relative(file, assets).string();
        std::ranges::replace(name, '/', '_');
        write(out / "pictures", name, read(file));
    }
}

// Sets every required field, at any depth, so that the message parses.
void fill_required(pb::Message& message) {
    const pb::Descriptor& type = *message.GetDescriptor();
    const pb::Reflection& fields = *message.GetReflection();
    for (int index = 0; index < type.field_count(); ++index) {
        const pb::FieldDescriptor& field = *type.field(index);
        // Optional and repeated fields stay unset, so required fields inside an absent optional
        // message don't matter.
        if (!field.is_required()) continue;
        using C = pb::FieldDescriptor;
        switch (field.cpp_type()) {
            case C::CPPTYPE_INT32: fields.SetInt32(&message, &field, 1); break;
            case C::CPPTYPE_INT64: fields.SetInt64(&message, &field, 1); break;
            case C::CPPTYPE_UINT32: fields.SetUInt32(&message, &field, 1); break;
            case C::CPPTYPE_UINT64: fields.SetUInt64(&message, &field, 1); break;
            case C::CPPTYPE_DOUBLE: fields.SetDouble(&message, &field, 1); break;
            case C::CPPTYPE_FLOAT: fields.SetFloat(&message, &field, 1); break;
            case C::CPPTYPE_BOOL: fields.SetBool(&message, &field, true); break;
            // The number 1 need not be a value of the enum, but its default is.
            case C::CPPTYPE_ENUM: fields.SetEnum(&message, &field, field.default_value_enum()); break;
            // Bytes fields also have this C++ type.
            case C::CPPTYPE_STRING: fields.SetString(&message, &field, "x"); break;
            // MutableMessage marks the inner message as present even when it has no required
            // fields of its own.
            case C::CPPTYPE_MESSAGE: fill_required(*fields.MutableMessage(&message, &field)); break;
        }
    }
}

// For each reply, at the hub and over each screen that hears it, with its bytes and also with a body of
// field values.
void reply_seeds(const fs::path& list, const fs::path& out) {
    const fs::path folder = out / "reply_handlers";
    const std::vector<fuzz::Reply> replies = fuzz::read_replies(read(list));
    // A screen's index in this list is the place byte of its seeds, so the order of the list is
    // part of the seed format.
    const std::vector<std::string> screens = fuzz::named_screens(replies);
    for (const fuzz::Reply& reply : replies) {
        std::string body;
        // A type of "-" means a reply without a body: the body stays empty and no seed of field
        // values is written.
        if (reply.type != "-") {
            const pb::Descriptor* descriptor =
                pb::DescriptorPool::generated_pool()->FindMessageTypeByName(reply.type);
            // The generated pool knows just the messages linked into this program, by their full
            // names.
            if (!descriptor) throw std::runtime_error("no message " + reply.type);
            const std::unique_ptr<pb::Message> message(
                pb::MessageFactory::generated_factory()->GetPrototype(descriptor)->New());
            fill_required(*message);
            body = message->SerializeAsString();
        }
        // The hub's seed is written even for a reply that no screen hears.
        std::vector<std::uint8_t> places = {fuzz::at_the_hub};
        for (const std::string& screen : reply.screens)
            places.push_back(static_cast<std::uint8_t>(std::ranges::find(screens, screen) - screens.begin()));
        for (const std::uint8_t place : places) {
            const std::string name = std::to_string(reply.command) + "_" + std::to_string(place);
            // The head is the place, then the command with its low byte first: command 300
            // (0x012c) gives 0x2c, 0x01.
            const std::string head = {static_cast<char>(place), static_cast<char>(reply.command & 0xff),
                                      static_cast<char>(reply.command >> 8)};
            write(folder, name, head + body);
            // The second seed sets the filled_body flag in the place byte, keeps both command
            // bytes and puts 24 raw bytes where the serialized message was.
            if (reply.type != "-")
                write(
                    folder, name + "_values",
                    static_cast<char>(place | fuzz::filled_body) + head.substr(1) + std::string(24, '\x41'));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "Usage: fuzz-seeds ASSETS REPLIES OUT\n";
        return 2;
    }
    try {
        const fs::path assets = argv[1], out = argv[3];
        // The steps write to separate folders and pass nothing to each other. If one throws, the
        // folders finished before it remain and the later steps don't run.
        frame_streams(out);
        battle_records(assets, out);
        data_files(assets, out);
        pictures(assets, out);
        reply_seeds(argv[2], out);
    } catch (const std::exception& failure) {
        std::cerr << "fuzz-seeds: " << failure.what() << '\n';
        return 1;
    }
}
