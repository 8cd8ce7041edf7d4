// The save as the game finds it in the data folder: Base64 of JSON, or the plain JSON of an older game. Whatever loads
// must also write out and load again to the same text, or the next start would lose it.

#include "core/save/SavedState.h"
#include "fuzz/FuzzServices.h"
#include "platform/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::Services services;
    const std::string_view file = fuzz::AsText(data, size);
    const std::optional<std::string> decoded = platform::DecodeBase64(file);

    core::SavedState state;
    try {
        state.FillFromJson(decoded ? std::string_view(*decoded) : file);
    } catch (const std::runtime_error&) {
        return 0;  // Refused, as the game does: it keeps the file aside and starts afresh.
    }
    const std::string written = state.ToIndentedJson();
    core::SavedState reloaded;
    reloaded.FillFromJson(written);
    if (reloaded.ToIndentedJson() != written) std::abort();
    return 0;
}
