/*
 * Holds the process's one model cache and tells it which lists of models are still in use.
 */
#include "engine/model/ModelCache.h"

#include <algorithm>

namespace engine {

ModelCache& ModelCache::Instance() {
    static ModelCache cache;
    return cache;
}

void ModelCache::LetGoOfUnused() {
    _models.LetGoOfUnused(
        [](const std::vector<ModelRef>& models) {
            // The list itself holds one reference; a single model held elsewhere keeps its whole
            // set.
            return std::ranges::any_of(models, [](const ModelRef& model) { return model.use_count() > 1; });
        },
        [](const std::string&, const std::vector<ModelRef>&) {});
}

}  // namespace engine
