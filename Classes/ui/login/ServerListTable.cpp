/*
 * Lists the servers in rows of two buttons, following AllServerInfo's display order. Each button
 * carries its server's id as its tag, and a tap hands that id to the LoginUI beneath before the
 * popup closes.
 */
#include "Classes/ui/login/ServerListTable.h"

#include "Classes/ui/kit/Rows.h"
#include "Classes/ui/login/AllServerInfo.h"
#include "Classes/ui/login/LoginUI.h"

namespace {

constexpr Color available_color{255, 255, 190};
constexpr Color unavailable_color{120, 120, 120};

}  // namespace

bool ServerListTable::init() {
    Widget& root = add_layout("scene/login_ui/server_list_ui.ExportJson");
    on_tap(root.get<Button>("button_server_list_close"), &ServerListTable::close, Feedback::sound);

    ListView& list = root.get<ListView>("ListView_server");
    // The template is taken while the designed row is still in the list, so it must come before
    // remove_children.
    const RowTemplate pair(list);
    list.remove_children();
    const AllServerInfo& all = *AllServerInfo::instance();
    // The iterator advances in the inner loop, one step per button. Five servers give three rows,
    // the last with its second button hidden.
    for (auto id = all.display_order.begin(); id != all.display_order.end();) {
        const Widget& row = pair.append_to(list);
        for (const char* name : {"Button_server1", "Button_server2"}) {
            Button& button = row.get<Button>(name);
            if (id == all.display_order.end()) {
                button.set_touchable(false).set_visible(false);
            } else {
                _show_server(button, all.get(*id++));
            }
        }
    }
    return true;
}

void ServerListTable::_show_server(Button& button, const ServerInfo& server) {
    show_text(button, "LabelBMFont_server_name", server.name)
        .set_color(server.available ? available_color : unavailable_color);
    button.get("server_new").set_visible(server.available);
    on_tap(button, &ServerListTable::list_btn_click, Feedback::press);
    // A server that is not available is listed but cannot be tapped.
    button.set_tag(server.server_id).set_touchable(server.available);
}

void ServerListTable::list_btn_click(const Widget& button) {
    if (auto* const login = dynamic_cast<LoginUI*>(parent())) login->set_server_info(button.tag());
    close();
}
