// Lets the Python tests work the HTTP client and the updater without a window: each line of standard input is a
// JSON call, and each gets one line of JSON back.

#include "app/update/updater.h"
#include "kit/base/environment.h"
#include "kit/net/system_proxy.h"
#include "support/captured_log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iostream>

namespace stillreel {

// The conversions have to stand in the namespace of their types, or the JSON library does not find
// them. A method name that is not in the table is read as the first entry, GET.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NoteGroup, version, lines)
NLOHMANN_JSON_SERIALIZE_ENUM(NetMethod, {{NetMethod::Get, "GET"},
                                         {NetMethod::Post, "POST"},
                                         {NetMethod::Put, "PUT"},
                                         {NetMethod::Patch, "PATCH"},
                                         {NetMethod::Delete, "DELETE"}})

namespace {

using nlohmann::json;
using Pairs = std::vector<std::pair<std::string, std::string>>;

/// In the order of `NetError::Kind`.
constexpr const char* ERROR_NAMES[] = {"Connect",     "HostNotFound", "Timeout",   "Tls",    "Status",
                                       "InsecureUrl", "Io",           "File",      "Proxy",  "TooManyRedirects",
                                       "TooLarge",    "Mismatch",     "Cancelled", "BadUrl", "Disabled"};

// Lets a test shorten the stall timeout, so that it need not sit through the default one.
UpdateSetup impatient_setup() {
    UpdateSetup setup = default_update_setup();
    if (const auto seconds = environment_text("TEST_STALL_TIMEOUT"))
        setup.stall_timeout = Seconds(std::stod(*seconds));
    return setup;
}

// Progress becomes a pair of received and total, or null when there is none. A primary button has
// its label in square brackets. With no buttons at all, the "buttons" key is absent.
json banner_json(const BannerContent& banner) {
    json answer = {{"title", banner.title}, {"text", banner.text}, {"notes", banner.notes}, {"progress", nullptr}};
    if (banner.progress)
        answer["progress"] = {banner.progress->received, banner.progress->total};
    for (const BannerButton& button : banner.buttons)
        answer["buttons"].push_back(button.primary ? '[' + button.label + ']' : button.label);
    return answer;
}

// One client, one updater and one log serve all calls, so a test can lead the updater through
// several frames and presses and then quit.
class Driver {
public:
    // Picks the handler by the "call" field and fills in defaults for optional ones. A missing
    // required field or an unknown call throws, and as nothing here catches it, the program ends
    // without an answer.
    json answer(const json& call) {
        const std::string name = call.at("call");
        if (name == "fetch")
            return fetch(call);
        if (name == "system_proxy")
            return system_proxy(call.at("url"));
        if (name == "frame")
            return frame(call.value("check_updates", true), call.value("insert_near", false));
        if (name == "press")
            return press(call.at("label"));
        if (name == "quit")
            return quit(call.value("insert_near", false));
        throw std::invalid_argument(name);
    }

private:
    json fetch(const json& call) {
        // These settings are written anew for each fetch, so a call that leaves one out gets the
        // default and not the value of the call before.
        client_.proxy_setting = call.contains("proxy") ? ProxySetting(FixedProxy{call["proxy"]}) : AutoProxy{};
        client_.allow_http = call.value("allow_http", true);
        client_.requests_enabled = call.value("enabled", true);
        client_.phase_timeout = Seconds(call.value("phase_timeout", 60.0));
        NetRequest request{{call.value("method", NetMethod::Get), call.at("url")},
                           Seconds(call.value("timeout", 60.0))};
        // Headers travel as a list of pairs, which keeps their order and repeated names; a JSON
        // object would lose both.
        for (const auto& [name, value] : call.value("headers", Pairs()))
            request.outgoing.headers.push_back({name, value});
        if (call.contains("body"))
            request.outgoing.body = call["body"].get<std::string>();

        const NetResult<NetResponse> response = fetch_url(client_, request);
        if (!response)
            return {{"error", ERROR_NAMES[std::to_underlying(response.error().kind)]}, {"text", response.error().text}};
        Pairs headers;
        for (const auto& [name, value] : response->headers)
            headers.emplace_back(name, value);
        // The body has to be valid UTF-8, because the JSON library throws when it prints any other
        // string.
        return {
            {"status", response->status}, {"url", response->final_url}, {"headers", headers}, {"body", response->body}};
    }

    // Null in the answer means that no proxy was chosen.
    static json system_proxy(const std::string& url) {
        const ProxyChoice proxy = proxy_from_system(url, url_parts(url).value());
        return proxy ? json(*proxy) : json();
    }

    // Ticks first and asks for the banner afterwards, so the answer shows the state after this
    // frame. It is busy as long as the updater wants another repaint.
    json frame(bool check_updates, bool insert_is_near) {
        updater_.tick(check_updates);
        const std::optional<BannerContent> banner = updater_.banner(insert_is_near);
        return {{"busy", updater_.repaint_delay().has_value()}, {"banner", banner ? banner_json(*banner) : json()}};
    }

    // Finds the button by its plain label, without the brackets that a frame's answer puts round a
    // primary one. The banner is fetched afresh, so there must be one at this moment.
    json press(const std::string& label) {
        const std::vector<BannerButton> buttons = updater_.banner(false).value().buttons;
        // An unknown label gives the position past the last button, and at then throws.
        const auto place = std::ranges::find(buttons, label, &BannerButton::label) - buttons.begin();
        return {{"quit", updater_.apply_banner_action(buttons.at(place).action) == Updater::AfterAction::Quit}};
    }

    // The channel lives for this call only. The conductor counts as told if the first command
    // waiting in it is Quit.
    json quit(bool insert_is_near) {
        Receiver<ConductorCommand> conductor;
        updater_.install_update_on_quit(insert_is_near, conductor.sender());
        return {{"conductor_told", conductor.try_receive() == ConductorCommand(command::Quit{})},
                {"log", log_.lines()}};
    }

    // Declared first so that it already captures while the updater is being built.
    CapturedLog log_;
    NetClient client_{.body_limit = 1024 * 1024, .max_redirects = 5};
    Updater updater_{impatient_setup()};
};

} // namespace
} // namespace stillreel

int main() {
    stillreel::Driver driver;
    // Each answer is flushed with its line end. Otherwise it could stay in the buffer while the
    // test waits for it and this loop waits for the next call.
    for (std::string line; std::getline(std::cin, line);)
        std::cout << driver.answer(nlohmann::json::parse(line)) << std::endl;
    // As the player does: an update thread may still be running.
    std::_Exit(0);
}
