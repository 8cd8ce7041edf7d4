/*
 * Looks values up in the remote configuration and falls back on a built-in one: an argument for
 * flags and numbers, a content file for texts.
 */
#include "core/remote/Ruvel.h"

#include "core/Game.h"
#include "engine/content/Content.h"
#include "platform/RemoteConfig.h"

namespace core {

using platform::RemoteConfig;

std::string Ruvel::EconomyTestsPrices() {
    const std::optional<std::string> remote = Shared<RemoteConfig>().Text("S_ECONOMY_TESTS_PRICES");
    if (remote) return *remote;

    // The file has a line for each row, so that a spreadsheet can open it; the value ends its rows with "@ ".
    std::string table;
    // Joins the lines into one string: "a,b\r\nc,d\n" becomes "a,b@ c,d@ ". Dropping '\r' makes
    // both kinds of line ending give the same result.
    for (const char letter : Shared<Content>().LoadText("balance.csv")) {
        if (letter == '\n') {
            table += "@ ";
        } else if (letter != '\r') {
            table += letter;
        }
    }
    // Only the final space goes and the "@" stays, so the example ends as "a,b@ c,d@".
    if (table.ends_with("@ ")) table.pop_back();
    return table;
}

bool Ruvel::Flag(std::string_view key, bool builtIn) {
    return Shared<RemoteConfig>().Flag(key).value_or(builtIn);
}

int Ruvel::Integer(std::string_view key, int builtIn) {
    return Shared<RemoteConfig>().Integer(key).value_or(builtIn);
}

double Ruvel::Number(std::string_view key, double builtIn) {
    return Shared<RemoteConfig>().Number(key).value_or(builtIn);
}

std::string Ruvel::Json(const std::string& key) {
    const std::optional<std::string> remote = Shared<RemoteConfig>().Text(key);
    // The file is loaded only when no text was received, and again on each such call, as nothing
    // is cached.
    return remote ? *remote : Shared<Content>().LoadText("remote/" + key + ".json");
}

}  // namespace core
