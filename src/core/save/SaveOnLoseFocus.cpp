/*
 * Losing focus writes the local file and then, if cloud sync is initialized, uploads the state as
 * compact JSON, even when the local write failed.
 */
#include "core/save/SaveOnLoseFocus.h"

#include "cloudsync/ZelvoCloudSync.h"
#include "core/save/SaveFile.h"

namespace core {

void SaveOnLoseFocus::OnFocusChanged(bool focused) {
    if (focused) return;

    SaveFile& save = SaveFile::Instance();
    save.SaveToDefaultPath();
    if (cloudsync::ZelvoCloudSync::IsInitialized()) {
        cloudsync::ZelvoCloudSync::UploadGameStateAsync(save.ToCompactJson());
    }
}

}  // namespace core
