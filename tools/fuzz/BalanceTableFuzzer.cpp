// The balance table comes from the remote configuration, so any text may arrive. It is compared with the shipped
// tuning without writing, which keeps every input's conditions the same.

#include "core/balance/BalanceTableLoader.h"
#include "fuzz/FuzzServices.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::Services services;
    core::BalanceTableLoader::ReadCSV(fuzz::AsText(data, size), /*isTest=*/true);
    return 0;
}
