/*
 * Gathers what the update threads work with: the site, the folder, the running version and a
 * network client with its limits. An environment variable can replace the product's site.
 */
#include "app/update/update_setup.h"

#include "app/product/product.h"
#include "kit/base/environment.h"
#include "kit/base/system.h"
#include "kit/base/text.h"
#include "kit/folders/folders.h"
#include "kit/net/user_agent.h"
#include "kit/releases/manifest.h"

namespace stillreel {
namespace {

std::shared_ptr<const NetClient> init_update_client(bool allow_http) {
    const auto client = std::make_shared<NetClient>();
    client->user_agent = build_user_agent(PRODUCT_NAME, PRODUCT_VERSION, windows_version_text());
    client->proxy_setting = AutoProxy{};
    client->phase_timeout = Seconds(10);
    client->timeout = Seconds(20);
    client->body_limit = 8 * 1024 * 1024;
    client->max_redirects = 5;
    client->allow_http = allow_http;
    return client;
}

} // namespace

UpdateSetup default_update_setup() {
    // A variable that is unset or holds only blanks comes out empty here, and PRODUCT_SITE is
    // used.
    const std::string named_site(trim(environment_text("STILLREEL_UPDATE_BASE").value_or("")));
    return {.base_url = trim_base_url(named_site.empty() ? PRODUCT_SITE : named_site),
            .update_folder = temporary_folder() / "Stillreel-update",
            .running_version = std::string(PRODUCT_VERSION),
            .client = init_update_client(/*allow_http=*/named_site.starts_with("http://"))};
}

} // namespace stillreel
