// A frame that the game server pushes, from the input, handled by the game's command table while the hub or
// one of the game's screens is open, over the real link from a private sandbox. The input is a byte for the
// screen (see Replies.h), the command (two bytes, little-endian), and the body. The body is either sent as
// it is, when a body that parses as the command's message reaches its handler and the others are dropped by
// the table, as from a real server; or it gives the values of the message's fields, so that a well-formed
// message with wild values reaches the handler.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Classes/model/Player.h"
#include "Classes/net/NetEngine.h"
#include "Sandbox/Sandbox.h"
#include "Shared/Frame.h"
#include "tools/driver/Harness.h"
#include "tools/driver/PrivateSandbox.h"
#include "tools/driver/Screens.h"
#include "tools/driver/SignIn.h"
#include "tools/fuzz/Profile.h"
#include "tools/fuzz/Quiet.h"
#include "tools/fuzz/Replies.h"

namespace {

namespace pb = google::protobuf;

constexpr float seconds_after_the_frame = 0.5f;

std::vector<fuzz::Reply> replies() {
    std::ifstream in(NINEFOLD_REPLIES);
    if (!in) throw std::runtime_error("cannot read " NINEFOLD_REPLIES);
    return fuzz::read_replies({std::istreambuf_iterator<char>(in), {}});
}

// The screens that the list names, each of which the driver must know, and then all the others.
std::vector<std::string> screen_order(const std::vector<fuzz::Reply>& list) {
    std::vector<std::string> names = fuzz::named_screens(list);
    const std::vector<std::string> known = driver::screen_names();
    for (const std::string& name : names)
        if (std::ranges::find(known, name) == known.end())
            throw std::runtime_error("replies.txt names " + name + ", which the driver cannot open");
    for (const std::string& name : known)
        if (std::ranges::find(names, name) == names.end()) names.push_back(name);
    return names;
}

// Takes the values of fields from the input, in turn; once it runs dry, every value is zero.
class Values {
public:
    explicit Values(std::string_view bytes) : _bytes(bytes) {}

    template <class T>
    T next() {
        T value{};
        const std::size_t count = std::min(sizeof(T), _bytes.size());
        std::memcpy(&value, _bytes.data(), count);
        _bytes.remove_prefix(count);
        return value;
    }

    std::string text() {
        const std::size_t length = std::min<std::size_t>(next<std::uint8_t>() % 48, _bytes.size());
        // Seven bits, as the schema's texts must be valid UTF-8.
        std::string text(_bytes.substr(0, length));
        for (char& letter : text) letter = static_cast<char>(letter & 0x7f);
        _bytes.remove_prefix(length);
        return text;
    }

private:
    std::string_view _bytes;
};

void fill(pb::Message& message, Values& values, int depth);

void set_one(pb::Message& message, const pb::FieldDescriptor& field, Values& values, int depth) {
    const pb::Reflection& fields = *message.GetReflection();
    const bool many = field.is_repeated();
    using C = pb::FieldDescriptor;
    switch (field.cpp_type()) {
#define NINEFOLD_SET(CPP, NAME, TYPE)                                \
    case C::CPP:                                                     \
        if (many)                                                    \
            fields.Add##NAME(&message, &field, values.next<TYPE>()); \
        else                                                         \
            fields.Set##NAME(&message, &field, values.next<TYPE>()); \
        break;
        NINEFOLD_SET(CPPTYPE_INT32, Int32, std::int32_t)
        NINEFOLD_SET(CPPTYPE_INT64, Int64, std::int64_t)
        NINEFOLD_SET(CPPTYPE_UINT32, UInt32, std::uint32_t)
        NINEFOLD_SET(CPPTYPE_UINT64, UInt64, std::uint64_t)
        NINEFOLD_SET(CPPTYPE_DOUBLE, Double, double)
        NINEFOLD_SET(CPPTYPE_FLOAT, Float, float)
#undef NINEFOLD_SET
        case C::CPPTYPE_BOOL:
            if (many)
                fields.AddBool(&message, &field, values.next<std::uint8_t>() & 1);
            else
                fields.SetBool(&message, &field, values.next<std::uint8_t>() & 1);
            break;
        case C::CPPTYPE_ENUM: {
            const pb::EnumDescriptor& type = *field.enum_type();
            const pb::EnumValueDescriptor* value =
                type.value(values.next<std::uint8_t>() % type.value_count());
            if (many)
                fields.AddEnum(&message, &field, value);
            else
                fields.SetEnum(&message, &field, value);
            break;
        }
        case C::CPPTYPE_STRING:
            if (many)
                fields.AddString(&message, &field, values.text());
            else
                fields.SetString(&message, &field, values.text());
            break;
        case C::CPPTYPE_MESSAGE:
            fill(many ? *fields.AddMessage(&message, &field) : *fields.MutableMessage(&message, &field),
                 values, depth + 1);
            break;
    }
}

// Every required field is set, so that the message is well formed; an optional one only when the input
// says so, and a list gets up to seven entries. Deep nesting stops at its required fields.
void fill(pb::Message& message, Values& values, int depth) {
    const pb::Descriptor& type = *message.GetDescriptor();
    for (int index = 0; index < type.field_count(); ++index) {
        const pb::FieldDescriptor& field = *type.field(index);
        const std::uint8_t shape = values.next<std::uint8_t>();
        if (field.is_repeated()) {
            if (depth < 4)
                for (int entry = 0; entry < (shape & 7); ++entry) set_one(message, field, values, depth);
        } else if (field.is_required() || (depth < 4 && (shape & 1))) {
            set_one(message, field, values, depth);
        }
    }
}

std::string filled_body(const std::string& type, std::string_view bytes) {
    const pb::Descriptor* descriptor = pb::DescriptorPool::generated_pool()->FindMessageTypeByName(type);
    if (!descriptor) throw std::runtime_error("no message " + type);
    const std::unique_ptr<pb::Message> message(
        pb::MessageFactory::generated_factory()->GetPrototype(descriptor)->New());
    Values values(bytes);
    fill(*message, values, 0);
    return message->SerializeAsString();
}

struct Game {
    Game() {
        driver::enter_hub(harness, sandbox::veteran_account);
        role = Player::instance()->name;
    }

    driver::Harness harness{fuzz::profile_folder()};
    driver::PrivateSandbox servers{harness, fuzz::profile_folder()};
    std::vector<fuzz::Reply> list = replies();
    std::map<int, std::string> types = [this] {
        std::map<int, std::string> types;
        for (const fuzz::Reply& reply : list)
            if (reply.type != "-") types[reply.command] = reply.type;
        return types;
    }();
    std::vector<std::string> names = screen_order(list);
    std::string open;  // the screen opened last; empty for the hub
    // As the sandbox knows it: a pushed reply may give the client another name.
    std::string role;
};

// Never destroyed: at exit, its screens are still on stage, and would leave it after the caches that they
// give their pictures back to were gone.
Game& game() {
    static auto* const game = new Game;
    return *game;
}

// What the input asks for; the hub is opened again when a frame has led away from it.
void open(Game& game, std::uint8_t choice) {
    choice &= ~fuzz::filled_body;
    const std::string name = choice < game.names.size() ? game.names[choice] : std::string();
    if (name == game.open && game.harness.shows(name.empty() ? "MainUI" : name)) return;
    game.open = name;
    if (name.empty())
        driver::return_to_hub(game.harness);
    else
        driver::open_sample(game.harness, name);
}

void reset(Game& game) {
    NetEngine::instance()->disconnect_gs();
    game.harness.frame();
    game.open.clear();
    driver::return_to_hub(game.harness);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silence_the_log();
    if (size < 3) return 0;
    Game& session = game();
    try {
        open(session, data[0]);
    } catch (const driver::DriveError&) {
        // Earlier frames may have put the game where the way to the screen is closed, such as into the
        // tutorial; a log-on brings the server's state back. Some samples spend what the role has, such as a
        // stage's attempts of the day, and cannot be opened again: the hub takes their place from then on.
        reset(session);
        try {
            open(session, data[0]);
        } catch (const driver::DriveError&) {
            const std::size_t place = data[0] & ~fuzz::filled_body;
            if (place >= session.names.size()) throw;  // a hub that cannot be reached is a fault
            session.names[place].clear();
            reset(session);
        }
    }
    const auto command = static_cast<std::uint16_t>(data[1] | data[2] << 8);
    std::string body(reinterpret_cast<const char*>(data) + 3, size - 3);
    if (data[0] & fuzz::filled_body) {
        const auto type = session.types.find(command);
        if (type == session.types.end()) return 0;
        body = filled_body(type->second, body);
    }
    if (body.size() > max_body_length) return 0;

    const std::string frame = encode_frame(CommandNumber(command), body);
    try {
        session.servers->push(session.role, frame);
    } catch (const std::runtime_error&) {
        // An earlier frame has cost the link.
        reset(session);
        session.servers->push(session.role, frame);
    }
    session.harness.frame();
    session.harness.wait(seconds_after_the_frame);
    // Nothing listens for these, and they would pile up over a long run.
    session.harness.take_sounds();
    session.harness.take_host_calls();
    return 0;
}
