#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/KeptWhileUsed.h"
#include "engine/model/Model.h"

namespace engine {

/// The models that are built once and shown by many, for the whole process: each is built when first asked for, and
/// kept while the scenes use it (`KeptWhileUsed`), so that what only a ranch left behind shows does not stay with the
/// game. A model still shown stays; one let go is built again when next asked for, the same as before.
class ModelCache {
public:
    static ModelCache& Instance();

    /// The models made together under that name; `build` makes them when they are not kept.
    template <class Build>
    const std::vector<ModelRef>& Find(std::string_view name, const Build& build) {
        if (const std::vector<ModelRef>* kept = _models.Find(name)) return *kept;
        return _models.Add(std::string(name), build());
    }

    void BeginScene() { _models.BeginScene(); }
    void LetGoOfUnused();
    int Size() const { return _models.Size(); }

private:
    KeptWhileUsed<std::vector<ModelRef>> _models;
};

namespace detail {
template <class Build>
std::string KeptName(std::string_view variant) {
    std::string name = typeid(Build).name();
    if (!variant.empty()) name.append("/").append(variant);
    return name;
}
}  // namespace detail

/// The model that `build` returns, built once for each place in the code that asks (each lambda), and for each
/// `variant` that such a place tells apart:
///
///     ModelRef Stool() {
///         return KeptModel([] { return BuildModel("Stool", [](ModelBuilder& m) { ... }); });
///     }
template <class Build>
ModelRef KeptModel(const Build& build, std::string_view variant = {}) {
    return ModelCache::Instance().Find(detail::KeptName<Build>(variant),
                                       [&] { return std::vector<ModelRef>{build()}; })[0];
}

/// The same for a set of models that `build` makes together, as a list. It stays valid until the next scene is built.
template <class Build>
const std::vector<ModelRef>& KeptModels(const Build& build, std::string_view variant = {}) {
    return ModelCache::Instance().Find(detail::KeptName<Build>(variant), build);
}

}  // namespace engine
